#!/usr/bin/env python3
"""Refuses includes that run against the library graph.

Run by the build for each library (cmake/AisleLibrary.cmake): every quoted or
angled include of the given files that names a folder of the source root must
start with one of the allowed prefixes. Each offence is printed as
`file:line: LIBRARY may not include "path" (allowed: ...)` and the exit status
is 1; with none, the stamp file is written and the status is 0.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def offences(path, areas, allowed, library, shown_as):
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            name = os.path.normpath(match.group(1)).replace(os.sep, "/")
            # Includes of other libraries (<glm/...>, <gtest/...>) and of a
            # file beside the includer are not the graph's business.
            if "/" not in name or name.split("/", 1)[0] not in areas:
                continue
            if not any(name.startswith(prefix) for prefix in allowed):
                yield f'{shown_as}:{number}: {library} may not include "{name}" (allowed: {", ".join(allowed)})'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--library", required=True, help="the library's name, for the messages")
    parser.add_argument("--root", required=True, help="the folder include paths start from (src/)")
    parser.add_argument("--allowed", nargs="+", required=True, help="include prefixes the library may use")
    parser.add_argument("--stamp", help="written when every include is allowed")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()

    areas = {entry for entry in os.listdir(args.root) if os.path.isdir(os.path.join(args.root, entry))}
    allowed = [prefix.rstrip("/") + "/" for prefix in args.allowed]
    base = os.path.dirname(os.path.abspath(args.root))
    found = []
    for path in args.files:
        found.extend(offences(path, areas, allowed, args.library, os.path.relpath(path, base)))
    for line in found:
        print(line, file=sys.stderr)
    if found:
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8"):
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
