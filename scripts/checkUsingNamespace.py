#!/usr/bin/env python3
"""No `using namespace` at file scope in src/, tests/ or bench/.

The sources are compiled several to a unit, so such a directive reaches every file that follows it
in the unit (an unnamed namespace is one per unit too, so inside one it reaches as far). Keep it
inside a named namespace block or a function. Run by the build (it fails on a fault) and by .ci/run;
prints every fault, silent when all is well.
"""

import os
import re
import sys

ROOTS = ["src", "tests", "bench"]
RAW_STRING = re.compile(r'R"([^(\s]*)\(')
USING_NAMESPACE = re.compile(r"\busing\s+namespace\b")
NAMESPACE_OPENING = re.compile(r"\bnamespace\s*([A-Za-z_][\w:]*)?\s*(\[\[[^\]]*\]\])?\s*$")


def blank(text):
    """The text with every character but the line ends replaced by a space."""
    return re.sub(r"[^\n]", " ", text)


def code_of(text):
    """The text with comments, string and character literals and preprocessor lines blanked out,
    every line where it was."""
    out, i, n = [], 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            end = i
            while True:  # a directive runs on over escaped line ends
                end = text.find("\n", end)
                if end < 0:
                    end = n
                    break
                if text[end - 1] != "\\":
                    break
                end += 1
            out.append(blank(text[i:end]))
            i = end
            continue
        if c == "\n":
            line_start = True
            out.append(c)
            i += 1
            continue
        if c in " \t":
            out.append(c)
            i += 1
            continue
        line_start = False
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif c == "R" and RAW_STRING.match(text, i):
            delimiter = RAW_STRING.match(text, i).group(1)
            end = text.find(")" + delimiter + '"', i)
            end = n if end < 0 else end + len(delimiter) + 2
        elif c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()):  # not 1'000
            end = i + 1
            while end < n and text[end] != c and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            end += 1
        else:
            out.append(c)
            i += 1
            continue
        out.append(blank(text[i:end]))
        i = end
    return "".join(out)


def faults_in(code):
    """The offsets of the directives that stand at file scope or only inside unnamed namespaces."""
    found, scopes, statement_start = [], [], 0
    for match in re.finditer(r"[{};]|\busing\s+namespace\b", code):
        token = match.group(0)
        if token == "{":
            opening = NAMESPACE_OPENING.search(code[statement_start:match.start()])
            if opening:
                scopes.append("unnamed namespace" if opening.group(1) is None else "namespace")
            else:
                scopes.append("block")
        elif token == "}":
            if scopes:
                scopes.pop()
        elif token != ";" and all(scope == "unnamed namespace" for scope in scopes):
            found.append(match.start())
        if token in "{};":
            statement_start = match.end()
    return found


def main():
    top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = []
    for root in ROOTS:
        for folder, _, names in os.walk(os.path.join(top, root)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                full = os.path.join(folder, name)
                with open(full, encoding="utf-8") as f:
                    code = code_of(f.read())
                for offset in faults_in(code):
                    line = code.count("\n", 0, offset) + 1
                    faults.append(f"{os.path.relpath(full, top)}:{line}: a using-directive at file scope "
                                  "reaches the files after it in the unit; put it in a namespace or "
                                  "a function")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
