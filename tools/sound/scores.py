"""The music, in the notation that sequencer.py describes."""

from instruments import bell, horn, keys, pluck
from sequencer import Score, Section

LIGHT = {"kick": "x.......x.......", "rim": "....x.......x...", "shaker": "o.x.o.x.o.x.o.xo"}
POP = {"kick": "x.....o.x.......", "snare": "....x.......x...", "hat": "x.o.x.o.x.o.x.oo"}
DANCE = {"kick": "x...x...x...x...", "snare": "....x.......x...", "hat": "..x...x...x...x.", "shaker": "oo.ooo.ooo.ooo.o"}
LOUNGE = {"kick": "x......o..x.....", "rim": "....x.......x..o", "hat": "x.o.x.oox.o.x.oo"}
TERRACE = {"kick": "x...x...x...x...", "tom": "x..o..x...o.x...", "shaker": "x.oox.oox.oox.oo"}
MARCH = {"kick": "x.......x.......", "snare": "....x..o.o..x.oo", "hat": "x.o.x.o.x.o.x.o."}

# A bright club anthem in D.
ANTHEM = Score(116, [
    Section(
        "D A Bm GM7 D A GM7 Asus",
        "r:2 A4:1 D5:1 F#5:4 | E5:6 r:2 | r:2 B4:1 D5:1 F#5:4 | D5:6 r:2 |"
        "r:2 A4:1 D5:1 F#5:2 A5:2 | E5:6 r:2 | D5:3 B4:3 D5:2 | E5:6 r:2",
        bell, bass="1-----1-1-----5-", arpeggio="0.2.3.2.4.2.3.2.", drums=LIGHT, fill=True,
    ),
    Section(
        "D A Bm G D A G A",
        "F#5:3 E5:1 D5:2 A4:2 | C#5:3 D5:1 E5:4 | F#5:3 E5:1 D5:2 B4:2 | D5:6 r:2 |"
        "F#5:3 G5:1 A5:2 F#5:2 | E5:3 F#5:1 E5:2 C#5:2 | B4:2 D5:2 G5:2 F#5:2 | E5:6 r:2",
        bass="1--1--1-1--1--5-", keys="x--o--x---o-x---", drums=POP, fill=True, crash=True,
    ),
    Section(
        "Bm G D A Bm G Em7 A",
        "B4:3 D5:3 F#5:2 | G5:3 F#5:3 D5:2 | F#5:3 A5:3 F#5:2 | E5:6 r:2 |"
        "B4:3 D5:3 F#5:2 | G5:3 A5:3 B5:2 | G5:3 F#5:1 E5:2 D5:2 | E5:6 r:2",
        horn, bass="1-1-1-8-1-1-1-5-", keys="x--o--x---o-x---", arpeggio="0234023402340243",
        drums=DANCE, crash=True,
    ),
])

# A laid-back groove in F, for the manager's office.
OFFICE = Score(90, [
    Section(
        "BbM7 Am7 Gm7 FM7 BbM7 Am7 Gm7 Csus",
        "r:1 D5:1 F5:1 A5:3 G5:1 F5:1 | E5:3 C5:3 r:2 | r:1 Bb4:1 D5:1 F5:3 E5:1 D5:1 | C5:3 A4:3 r:2 |"
        "r:1 D5:1 F5:1 A5:3 C6:1 A5:1 | G5:3 E5:3 C5:2 | D5:2 F5:1 D5:2 Bb4:1 D5:2 | C5:6 r:2",
        bell, bass="1-----.1..5-8-5.", keys="x-----o---x-----", drums=LOUNGE,
    ),
    Section(
        "Dm7 Gm7 C7 FM7 BbM7 Am7 Gm7 C7",
        "A4:2 C5:1 D5:3 F5:2 | D5:5 r:1 Bb4:1 D5:1 | E5:3 G5:3 E5:2 | C5:6 r:2 |"
        "D5:2 F5:1 A5:3 F5:2 | G5:3 E5:3 C5:2 | Bb4:2 D5:2 F5:2 D5:2 | E5:3 C5:3 r:2",
        bass="1--1..5-.11-..5-", keys="x--..ox---..o-..", arpeggio="..2...3...4...3.",
        drums=LOUNGE | {"shaker": "..o...o...o...oo"},
    ),
], swing=0.22, desk={"drums": (-4, 0.2)})

# A driving night-match tune in A minor.
FLOODLIGHTS = Score(124, [
    Section(
        "Am F C G Am F C G",
        "E5:3 A4:3 C5:2 | A4:6 r:2 | E5:3 G4:3 C5:2 | B4:6 r:2 |"
        "E5:3 A4:3 C5:2 | F5:3 E5:3 C5:2 | E5:4 C5:4 | D5:6 r:2",
        bell, bass="1-----1-----1-5-", arpeggio="0..2..3.0..2..4.", drums=LIGHT, fill=True,
    ),
    Section(
        "Am F C G Am F Dm7 Em7",
        "A4:1 C5:1 E5:1 A5:2 G5:1 E5:2 | F5:2 E5:1 C5:3 r:2 | G4:1 C5:1 E5:1 G5:2 E5:1 C5:2 | D5:2 E5:1 D5:3 r:2 |"
        "A4:1 C5:1 E5:1 A5:2 G5:1 E5:2 | F5:2 G5:1 A5:3 r:2 | A5:2 F5:1 D5:2 E5:1 F5:2 | E5:6 r:2",
        pluck, bass="..1-..1-..1-.18-", keys="x-.x-.x-..o-.o-.", drums=DANCE, fill=True, crash=True,
    ),
    Section(
        "FM7 G Em7 Am FM7 G Esus E",
        "A5:4 G5:2 F5:2 | G5:3 D5:3 B4:2 | G5:4 E5:2 D5:2 | E5:3 C5:3 A4:2 |"
        "C5:2 F5:2 A5:4 | B5:3 A5:1 G5:2 D5:2 | E5:8 | G#5:4 E5:2 r:2",
        bass="1-8.1-8.1-8.1-5.", keys="x-----x---o-----", arpeggio="0232423202324532", drums=DANCE, crash=True,
    ),
])

# Drums in the tunnel, in D minor.
TUNNEL = Score(120, [
    Section(
        "Dm Dm Bb C", "D4:3 A4:5 | r:2 G4:1 A4:1 F4:2 E4:2 | D4:3 Bb4:5 | r:2 A4:1 Bb4:1 G4:4",
        horn, bass="1.1.1.111.1.1.11", arpeggio="0.02.02.0.02.03.", drums=TERRACE, crash=True,
    ),
    Section(
        "Dm Bb Gm A", "A4:3 D5:3 E5:2 | F5:3 D5:3 Bb4:2 | G4:2 Bb4:2 D5:4 | C#5:4 E5:3 r:1",
        horn, bass="1.1.1.111.1.1.11", arpeggio="0232023202320243",
        drums=TERRACE | {"snare": "....x.......x.oo"}, fill=True,
    ),
])

FANFARE = Score(132, [
    Section(
        "C F G C Am F Dm7 G",
        "G4:1 C5:1 E5:1 G5:3 E5:1 G5:1 | A5:4 F5:2 A5:2 | G5:3 F5:1 D5:2 B4:2 | E5:3 D5:1 C5:3 r:1 |"
        "A4:1 C5:1 E5:1 A5:3 G5:1 E5:1 | F5:3 G5:1 A5:4 | F5:2 E5:2 D5:2 F5:2 | G5:4 A5:2 B5:2",
        horn, bass="1--.5-..1--.5-8-", keys="x-..x-.ox-..x-..", arpeggio="0.2.3.4.5.4.3.2.",
        drums=MARCH, fill=True, crash=True,
    ),
    Section("C", "C6:8", horn, bass="1---------------", keys="x---------------", arpeggio="012345----------",
            drums={"kick": "x"}, crash=True),
], looped=False)

LAMENT = Score(76, [
    Section(
        "Am FM7 Dm7 E", "E5:3 D5:1 C5:2 B4:2 | C5:3 A4:5 | F5:3 E5:1 D5:2 C5:2 | B4:4 G#4:4",
        keys, bass="1-----------5---", arpeggio="0-1-2-3---2-1---",
        drums={"kick": "o.....o.........", "rim": "........o......."},
    ),
    Section("Am", "A4:8", keys, bass="1---------------", arpeggio="0-1-2-3---------"),
], looped=False, decibels=-20, desk={"drums": (-13, 0.4), "bass": (-4, 0)})

TRACKS = {
    "BGM0": ANTHEM, "BGM1": OFFICE, "BGM2": FLOODLIGHTS,
    "MATCHPREV": TUNNEL, "VICTORY": FANFARE, "DEFEAT": LAMENT,
}
