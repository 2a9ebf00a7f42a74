#!/usr/bin/env python3
"""Finds hex literals of numbers that have a name.

Attribute tags and method ids (values of 0x80000000 and above) are named in
the widget layer's public headers (platform/toolkit/include/toolkit/*.h, the
layer's private ids among them) and in the plugin's ferrolin/core/tags.h. A
tag or method id written as a literal anywhere else in the C++ sources of the
folders given can drift from its name unseen, so each one is reported with
its file and line and the name it should be written as. Comments and string
literals are not code and are passed over; the lines that name a number are
where it belongs.

Usage: named_numbers.py ROOT FOLDER...   (folders relative to ROOT)
Exit status: 0 none found, 1 some found, 2 the check could not run.
"""

import re
import sys
from pathlib import Path

# The files whose constexpr definitions name numbers, relative to the root.
NAME_SOURCES = ("platform/toolkit/include/toolkit/*.h", "ferrolin/core/tags.h")
CPP_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".cxx"}
SMALLEST = 0x80000000  # below: colours, masks, counts, flags

HEX = re.compile(r"\b0[xX]([0-9A-Fa-f']+)[uUlL]*\b")
DEFINITION = re.compile(r"\b(\w+)\s*=\s*0[xX]([0-9A-Fa-f']+)[uUlL]*\b")
NAMESPACE = re.compile(r"\bnamespace\s+([\w:]+)\s*\{")
RAW_STRING = re.compile(r'R"([^(\s]{0,16})\(')


def code_only(text):
    """The text with comments, string and character literals blanked out;
    line breaks stay, so line numbers hold."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        elif c == "R" and RAW_STRING.match(text, i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = RAW_STRING.match(text, i)
            close = ")" + m.group(1) + '"'
            end = text.find(close, m.end())
            end = n if end < 0 else end + len(close)
            out.append(" " + "\n" * text.count("\n", i, end))
            i = end
        elif c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()):
            # A quote after a digit or letter is a digit separator (0xFA00'0001).
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(" ")
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def hex_value(digits):
    return int(digits.replace("'", ""), 16)


def read_names(root):
    """{value: [(qualified name, path, line)]} and the set of (path, line)
    where a number is named."""
    names, naming_lines = {}, set()
    files = sorted(p for pattern in NAME_SOURCES for p in root.glob(pattern))
    for path in files:
        rel = path.relative_to(root).as_posix()
        scopes, depth = [], 0  # (namespace, brace depth inside it)
        for number, line in enumerate(code_only(path.read_text(encoding="utf-8")).split("\n"), 1):
            opened = NAMESPACE.search(line)
            if opened:
                scopes.append((opened.group(1), depth + 1))
            if re.search(r"\bconstexpr\b", line):
                for name, digits in DEFINITION.findall(line):
                    value = hex_value(digits)
                    if value >= SMALLEST:
                        qualified = "::".join([s for s, _ in scopes] + [name])
                        names.setdefault(value, []).append((qualified, rel, number))
                        naming_lines.add((rel, number))
            depth += line.count("{") - line.count("}")
            while scopes and depth < scopes[-1][1]:
                scopes.pop()
    return names, naming_lines, len(files)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
        return 2
    root = Path(argv[1]).resolve()
    names, naming_lines, name_files = read_names(root)
    if not names:
        print(f"no named numbers found under {root} ({', '.join(NAME_SOURCES)})", file=sys.stderr)
        return 2
    sources = []
    for folder in argv[2:]:
        base = root / folder
        if not base.is_dir():
            print(f"no such folder: {base}", file=sys.stderr)
            return 2
        sources += sorted(p for p in base.rglob("*") if p.suffix in CPP_SUFFIXES and p.is_file())
    if not sources:
        print(f"no C++ sources in {' '.join(argv[2:])}", file=sys.stderr)
        return 2
    hits = 0
    for path in sources:
        rel = path.relative_to(root).as_posix()
        for number, line in enumerate(code_only(path.read_text(encoding="utf-8")).split("\n"), 1):
            if (rel, number) in naming_lines:
                continue
            for m in HEX.finditer(line):
                value = hex_value(m.group(1))
                if value in names:
                    hits += 1
                    named = ", ".join(f"{n} ({p}:{l})" for n, p, l in names[value])
                    print(f"{rel}:{number}: {m.group(0)} is named: {named}")
    summary = f"{len(sources)} files, {len(names)} named numbers from {name_files} headers"
    if hits:
        print(f"{hits} hex literals of named numbers ({summary}): write them by name")
        return 1
    print(f"no hex literal of a named number ({summary})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
