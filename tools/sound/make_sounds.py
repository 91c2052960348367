#!/usr/bin/python3
"""Synthesises the music, the interface sounds and the match sounds into assets/sounds/.

Needs python3-numpy and oggenc (vorbis-tools); the build does not, since the output is committed.
"""

import clips
import stadium
from mixer import master, write
from scores import TRACKS
from sequencer import Performance

if __name__ == "__main__":
    for name, score in TRACKS.items():
        write(master(Performance(score).render(), score.decibels, 3, score.looped), f"music/{name}", quality=1)
    for name, clip in clips.CLIPS.items():
        write(clips.render(clip), f"ui/{name}", quality=3)
    for name in stadium.SOUNDS:
        write(stadium.render(name), f"live/{name}", quality=3)
