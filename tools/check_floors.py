#!/usr/bin/env python3
"""Checks that includes follow the floors, and that each heavy library stays inside its own module."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FLOORS = ["engine", "core", "platform", "ui", "net", "tutorial", "club", "growth", "live", "match", "lobby", "app"]

# Folders that may include less than their floor could, because the stand-ins share or are them.
ENCLAVES = {
    "src/engine/base/": ["engine/base/"],
    "src/core/tables/": ["engine/base/", "core/Prelude.h", "core/tables/"],
    "src/net/records/": ["engine/base/", "core/Prelude.h", "net/records/"],
    "src/net/cipher/": ["engine/base/", "core/Prelude.h", "net/cipher/"],
    "standins/server/": ["engine/base/", "core/Prelude.h", "core/tables/", "net/records/", "net/cipher/",
                         "standins/server/"],
    "standins/kestrova/": ["standins/kestrova/"],
}

# The start of a library's header path, and the only folders of the client whose sources may include it.
PRIVATE_LIBRARIES = {
    "SDL": ["src/engine/sdl/"],
    "epoxy/": ["src/engine/gl/"],
    "raqm": ["src/engine/text/"],
    "ft2build": ["src/engine/text/"],
    "fontconfig/": ["src/engine/text/"],
    "unicode/": ["src/engine/base/"],
    "curl/": ["src/engine/http/"],
    "pugixml": ["src/engine/xml/"],
    "openssl/": ["src/net/", "src/platform/"],
    "libsecret/": ["src/platform/"],
    "litehtml": ["src/engine/html/"],
    "CLI/": ["src/app/"],
    "nlohmann/": ["src/platform/", "src/net/", "src/growth/kit/"],
    "httplib": [],
    "sqlite3": [],
}

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def allowed_prefixes(path):
    for folder, prefixes in ENCLAVES.items():
        if path.startswith(folder):
            return prefixes
    floor = path.split("/")[1]
    return [name + "/" for name in FLOORS[: FLOORS.index(floor) + 1]] if floor in FLOORS else []


def fault_of(path, line):
    if path.startswith("src/engine/") and "KZP" in line:
        return "the engine holds no name of the game"
    match = INCLUDE.match(line)
    if not match:
        return None
    bracket, header = match.groups()
    # The game's own headers are checked however they are written.
    if bracket == '"' or header.split("/")[0] in (*FLOORS, "standins"):
        return None if header.startswith(tuple(allowed_prefixes(path))) else f"may not include {header}"
    for library, folders in PRIVATE_LIBRARIES.items():
        if path.startswith("src/") and header.startswith(library) and not path.startswith(tuple(folders)):
            return f"<{header}> belongs to another module"
    return None


def main():
    faults = []
    for file in sorted([*ROOT.glob("src/**/*"), *ROOT.glob("standins/**/*")]):
        if file.suffix not in (".h", ".cpp"):
            continue
        path = file.relative_to(ROOT).as_posix()
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            if fault := fault_of(path, line):
                faults.append(f"{path}:{number}: {fault}")
    print("\n".join(faults) or "Includes follow the floors.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
