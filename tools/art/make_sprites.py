#!/usr/bin/env python3
"""Redraws the SVG sprites of this folder's modules into assets/sprites/. Needs only Python."""

import badges
import buildings
import cards
import emblem_frames
import emblem_symbols
import emoticons
import items
import kits
import logos
import menu_icons
import modes
import notices
import regions
import reveals

if __name__ == "__main__":
    for module in (logos, kits, emblem_frames, emblem_symbols, menu_icons, notices, badges, modes, items, cards, regions, buildings, emoticons, reveals):
        module.draw()
