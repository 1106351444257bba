#!/usr/bin/env python3
"""A status line message stays statusMessageSeconds (src/common/func/statusMessageTime.h) unless it
asks for another time; that figure is written once.

Refuses, in src/, a status message given a bare 5 s (a default `seconds = 5`, a call of textUpdate,
showStatus or fail with the number 5), and 5000 ms written in a file that shows status messages. A
message that asks for another time (3, 6 or 10 s) passes. Run as a test of the suite; prints every
fault, silent when all is well.
"""

import os
import re
import sys

SHOWS_STATUS = re.compile(r"\b(textUpdate|showStatus|statusChanged|StatusLine)\b")
BARE_FIVE = [
    re.compile(r"\bint\s+seconds\s*=\s*5\b"),
    re.compile(r"\b(textUpdate|showStatus|fail)\s*\(.*,\s*5\s*\)"),
]
FIVE_THOUSAND = re.compile(r"\b5000\b|\b5\s*\*\s*1000\b")


def faults(root):
    found = []
    for folder, _, names in os.walk(os.path.join(root, "src")):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            shows = SHOWS_STATUS.search(text) is not None
            for number, line in enumerate(text.splitlines(), 1):
                code = line.split("//", 1)[0]
                if any(rule.search(code) for rule in BARE_FIVE) or (shows and FIVE_THOUSAND.search(code)):
                    found.append(f"{os.path.relpath(path, root)}:{number}: {line.strip()}")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    found = faults(root)
    for fault in found:
        print(fault + "  (use statusMessageSeconds)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
