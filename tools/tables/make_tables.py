#!/usr/bin/env python3
"""Rewrites the bulk tables of assets/tables/ and the list of flags. Every run gives the same files.

PlayerCustomize is made only when it is missing, since the game's look editor writes it.
"""

import growth
import looks
import matches
import nations
import players

if __name__ == "__main__":
    nation_names = nations.read_names()
    everyone = players.make_players()
    nations.write_flags()
    players.write_tables(everyone, nation_names)
    looks.write_tables(everyone)
    matches.write_tables(everyone, nation_names)
    growth.write_tables(everyone)
