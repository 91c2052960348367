#!/usr/bin/env python3
"""Redraws the SVG sprites of this folder's modules into assets/sprites/. Needs only Python."""

import logos

if __name__ == "__main__":
    for module in (logos,):
        module.draw()
