#!/usr/bin/python3
"""Synthesises the music and the interface sounds into assets/sounds/.

Needs python3-numpy and oggenc (vorbis-tools); the build does not, since the output is committed.
"""

import clips
from mixer import master, write
from scores import TRACKS
from sequencer import Performance

if __name__ == "__main__":
    for name, score in TRACKS.items():
        write(master(Performance(score).render(), score.decibels, 3, score.looped), f"music/{name}", quality=1)
    for name, clip in clips.CLIPS.items():
        write(clips.render(clip), f"ui/{name}", quality=3)
