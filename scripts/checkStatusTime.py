#!/usr/bin/env python3
"""A status line message stays statusMessageSeconds (src/common/func/statusMessageTime.h) unless it
asks for another time; that figure is written once, and one rule (src/common/func/newestMessage.h)
times every message.

Refuses, in src/, a status message given 5 s in any other spelling:
- the number 5 as the time of a call of textUpdate, showStatus, fail or shown, or as the default
  of a `seconds` parameter;
- a name that holds 5 s (`constexpr int messageTime = 5;`, `= 5000`, `std::chrono::seconds(5)`, a
  `5s` or `5000ms` literal) given as such a time, as a default, or to a timer in a file that shows
  status messages;
- 5 s written as a time (`5000`, `5 * 1000`, `5'000`, `seconds(5)`, `milliseconds(5000)`, `5s`,
  `5000ms`) in a file that shows status messages;
- a clearing timed with statusMessageSeconds anywhere but the rule itself.
A message that asks for another time (3, 6 or 10 s) passes, and so does a 5 that is no time (five
tries, five channels). Run as a test of the suite; prints every fault, silent when all is well.
`--self-test` plants each spelling in a scratch tree and fails unless every one is refused.
"""

import os
import re
import sys
import tempfile

SHOWS_STATUS = re.compile(r"\b(textUpdate|showStatus|statusChanged|StatusLine|NewestMessage)\b")
STATUS_CALL = re.compile(r"\b(textUpdate|showStatus|fail|shown)\s*\(")
TIMER_CALL = re.compile(r"\b(singleShot|setInterval|start|sleepFor|linkDelay|scaledMs)\s*\(")
RULE_FILE = os.path.join("src", "common", "func", "newestMessage.cpp")

# A time of five seconds, however it is spelled.
FIVE_SECONDS_TIME = re.compile(
    r"\b5\s*\*\s*1000\b|\b5'?000\b|\bseconds\s*[({]\s*5\s*[)}]|\bmilliseconds\s*[({]\s*5'?000\s*[)}]"
    r"|\b5s\b|\b5'?000ms\b")
# What may stand for five: the number itself or a time of five seconds.
FIVE = re.compile(r"^\(*\s*(5|" + FIVE_SECONDS_TIME.pattern + r")\s*\)*$")
# `NAME = 5;`, `NAME{5}`, `NAME = std::chrono::seconds(5);`, `NAME = 5000;`: a name holding five.
FIVE_NAME = re.compile(r"\b([A-Za-z_]\w*)\s*(?:=\s*|\{\s*)(" + r"5|" + FIVE_SECONDS_TIME.pattern + r")\s*[;},]")
SECONDS_DEFAULT = re.compile(r"\bint\s+seconds\s*=\s*([^,);]+)")


def code_of(text):
    """The text without comments and string literals, line numbers kept."""
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    return "\n".join(line.split("//", 1)[0] for line in text.split("\n"))


def arguments(code, open_at):
    """The top-level arguments of the call whose "(" stands at open_at, and the index after ")"."""
    depth, start, args, i = 0, open_at + 1, [], open_at
    while i < len(code):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(code[start:i].strip())
                return args, i + 1
        elif c == "," and depth == 1:
            args.append(code[start:i].strip())
            start = i + 1
        i += 1
    return args, i


def sources(root):
    for folder, _, names in os.walk(os.path.join(root, "src")):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    yield os.path.relpath(path, root), code_of(f.read())


def faults(root):
    files = list(sources(root))
    five_names = set()
    for _, code in files:
        five_names.update(m.group(1) for m in FIVE_NAME.finditer(code))
    five_names.discard("statusMessageSeconds")  # the figure itself
    five_name = re.compile(r"\b(" + "|".join(sorted(five_names)) + r")\b") if five_names else None

    def stands_for_five(argument):
        return FIVE.match(argument) is not None or (five_name is not None and five_name.fullmatch(argument.strip("() ")))

    found = []
    for path, code in files:
        shows = SHOWS_STATUS.search(code) is not None
        lines = code.split("\n")

        def fault(at, why):
            number = code.count("\n", 0, at) + 1
            found.append(f"{path}:{number}: {lines[number - 1].strip()}  ({why})")

        for m in STATUS_CALL.finditer(code):
            args, _ = arguments(code, m.end() - 1)
            if len(args) >= 2 and stands_for_five(args[-1]):
                fault(m.start(), "use statusMessageSeconds")
        for m in SECONDS_DEFAULT.finditer(code):
            if stands_for_five(m.group(1).strip()):
                fault(m.start(), "use statusMessageSeconds")
        if not shows:
            continue
        for m in FIVE_SECONDS_TIME.finditer(code):
            fault(m.start(), "a status message's 5 s is statusMessageSeconds")
        for m in TIMER_CALL.finditer(code):
            args, _ = arguments(code, m.end() - 1)
            if any(five_name is not None and five_name.search(a) for a in args):
                fault(m.start(), "a status message's 5 s is statusMessageSeconds")
            if path != RULE_FILE and any(re.search(r"\bstatusMessageSeconds\b", a) for a in args):
                fault(m.start(), "a message's time is kept by NewestMessage")
    return sorted(set(found))


PLANTED = {
    "bare.cpp": "void a() { line->textUpdate(text, 5); }",
    "default.h": "struct P { void textUpdate(const QString &m, int seconds = 5); };",
    "named.cpp": "constexpr int messageTime = 5;\nvoid a() { line->textUpdate(text, messageTime); }",
    "named_default.h": "inline constexpr int shortTime{5};\nvoid fail(const QString &m, int seconds = shortTime);",
    "chrono.cpp": "void a(StatusLine *l) { QTimer::singleShot(std::chrono::seconds(5), l, [] {}); }",
    "chrono_name.cpp": "const auto keep = std::chrono::seconds(5);\n"
                       "void a(StatusLine *l) { QTimer::singleShot(keep, l, [] {}); }",
    "literal.cpp": "using namespace std::chrono_literals;\nvoid a(StatusLine *l) { QTimer::singleShot(5s, l, [] {}); }",
    "millis.cpp": "void a(StatusLine *l) { QTimer::singleShot(5'000, l, [] {}); }",
    "product.cpp": "void a(StatusLine *l) { QTimer::singleShot(5 * 1000, l, [] {}); }",
    "own_clock.cpp": "void a(StatusLine *l) { QTimer::singleShot(scaledMs(statusMessageSeconds * 1000), l, [] {}); }",
}
PASSING = {
    "other_time.cpp": "void a() { line->textUpdate(text, 10); line->textUpdate(text, statusMessageSeconds); }",
    "tries.cpp": "constexpr int queryTries = 5;\nvoid a() { for (int i = 0; i < queryTries; ++i) textUpdate(s, text); }",
    "comment.cpp": "// a message stays 5000 ms\nvoid a() { line->textUpdate(QStringLiteral(\"5000\"), 3); }",
}


def self_test():
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "src"))
        for name, text in {**PLANTED, **PASSING}.items():
            with open(os.path.join(root, "src", name), "w", encoding="utf-8") as f:
                f.write(text + "\n")
        refused = {line.split(":", 1)[0] for line in faults(root)}
    wrong = [f"not refused: {n}" for n in PLANTED if os.path.join("src", n) not in refused]
    wrong += [f"refused: {n}" for n in PASSING if os.path.join("src", n) in refused]
    for line in wrong:
        print(line)
    return 1 if wrong else 0


def main():
    if sys.argv[1:2] == ["--self-test"]:
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    found = faults(root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
