#!/usr/bin/env python3
"""Each source and each header compiles on its own: it includes what it uses.

The real build hides a missing include twice over: the precompiled header brings the Qt, QCoro and
GoogleTest headers to every file, and a unit of several sources brings each file its neighbours'
includes. This check compiles each file alone (-fsyntax-only), with the flags of the build folder's
compile_commands.json minus the precompiled header (the project's own headers that the precompiled
header forces first, such as common/func/keptTasks.h, stay forced). A source of a unit gets the
unit's flags; a header is compiled through a one-line unit with those of its own source, else of
the nearest source that includes it. A header that its own source includes first is checked by that
source's compile when both are checked. The build must have run (for moc's output).

By default it checks the files that the last 20 commits changed (--commits N), and those changed
and not committed; every file when the history is shorter (a shallow clone). --all checks every
file, and paths given check those. Prints each file that fails with the compiler's message and fails;
silent when all is well.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
BUILD = ""  # the build folder, set by main
SOURCE_EXTENSIONS = (".cpp",)
HEADER_EXTENSIONS = (".h",)
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]', re.MULTILINE)
# Arguments, with the value after them, that a syntax check has no use for.
DROPPED_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
DROPPED = {"-c", "-MD", "-MMD", "-Winvalid-pch"}


def git(*args):
    return subprocess.run(["git", *args], cwd=ROOT, capture_output=True, text=True)


def checked_by_default(name):
    return name.endswith(SOURCE_EXTENSIONS + HEADER_EXTENSIONS)


def all_files():
    listed = git("ls-files").stdout.splitlines()
    return [f for f in listed if checked_by_default(f)]


def changed_files(commits):
    """The files that the last commits changed (every commit among them, those of merged branches
    too; a merge's own diff would bring in a whole branch each time), with the changes not yet
    committed; none when the history does not reach back that far (a shallow clone)."""
    count = git("rev-list", "--count", f"--max-count={commits + 1}", "HEAD")
    if count.returncode != 0 or int(count.stdout) <= commits:
        # A shallow clone's first commit would list every file as changed: a check of them all
        # takes many minutes on two cores, so it is left to --all.
        print(f"checkSelfContained: the history is shorter than {commits} commits; nothing checked "
              f"(--all checks every file)", file=sys.stderr)
        return []
    names = set()
    for run in (git("log", f"--max-count={commits}", "--name-only", "--format=", "--diff-filter=d"),
                git("diff", "--name-only", "--diff-filter=d", "HEAD")):
        if run.returncode != 0:
            sys.exit(f"checkSelfContained: git failed: {run.stderr.strip()}")
        names.update(run.stdout.splitlines())
    return [f for f in names if checked_by_default(f)]


def arguments_of(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def absolute(path, directory):
    return os.path.normpath(os.path.join(directory, path))


def quote_dirs(args, directory):
    """The folders that a command looks up includes in, in order."""
    dirs = []
    for i, a in enumerate(args):
        for flag in ("-I", "-isystem", "-iquote"):
            if a == flag and i + 1 < len(args):
                dirs.append(absolute(args[i + 1], directory))
            elif a.startswith(flag) and len(a) > len(flag):
                dirs.append(absolute(a[len(flag):], directory))
    return dirs


def own_forced_headers(pch_header, dirs):
    """Of the headers a precompiled header includes, those of this project's sources: they are
    forced first into every compile of the target without one too."""
    kept = []
    with open(pch_header, encoding="utf-8") as f:
        for name in INCLUDE.findall(f.read()):
            for d in dirs:
                found = os.path.join(d, name)
                if os.path.isfile(found) and found.startswith(ROOT + os.sep) and not \
                        found.startswith(BUILD + os.sep):
                    kept += ["-include", name]
                    break
    return kept


def syntax_flags(entry):
    """The compile command of an entry, made a syntax check without a precompiled header, without
    its source: (directory, arguments)."""
    directory = entry["directory"]
    args = arguments_of(entry)
    # A compiler launcher (ccache) comes before the compiler.
    for i, a in enumerate(args):
        if os.path.basename(a) == "ccache":
            args = args[i + 1:]
            break
    source = absolute(entry["file"], directory)
    dirs = quote_dirs(args, directory)
    out = [args[0]]
    i = 1
    while i < len(args):
        a = args[i]
        if a in DROPPED_WITH_VALUE:
            i += 2
            continue
        if a == "-include" and i + 1 < len(args) and "cmake_pch" in os.path.basename(args[i + 1]):
            out += own_forced_headers(absolute(args[i + 1], directory), dirs)
            i += 2
            continue
        if a in DROPPED or absolute(a, directory) == source:
            i += 1
            continue
        out.append(a)
        i += 1
    if any("cmake_pch" in a for a in out):
        sys.exit(f"checkSelfContained: cannot take the precompiled header out of: {shlex.join(args)}")
    return directory, out + ["-fsyntax-only"]


def members_of(unit, args, directory):
    """The sources a unit (a file of #include lines, for a unity build or a group of tests)
    compiles."""
    if not os.path.isfile(unit):
        return []  # not generated yet
    dirs = [os.path.dirname(unit)] + quote_dirs(args, directory)
    members = []
    with open(unit, encoding="utf-8") as f:
        for name in INCLUDE.findall(f.read()):
            if not name.endswith(SOURCE_EXTENSIONS):
                continue
            for d in dirs:
                found = os.path.normpath(os.path.join(d, name))
                if os.path.isfile(found):
                    members.append(found)
                    break
    return members


def commands_by_source(build):
    """Each source under the project (absolute path) with its syntax check command."""
    path = os.path.join(build, "compile_commands.json")
    if not os.path.isfile(path):
        sys.exit(f"checkSelfContained: no {path}; configure the build first")
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    commands = {}
    for entry in entries:
        file = absolute(entry["file"], entry["directory"])
        command = syntax_flags(entry)
        if file.startswith(BUILD + os.sep):
            # A generated unit stands for the sources it includes; other generated files (moc,
            # resources) are no one's to fix.
            for member in members_of(file, arguments_of(entry), entry["directory"]):
                commands.setdefault(member, command)
        elif file.startswith(ROOT + os.sep):
            commands[file] = command
    return commands


def project_include_dirs(commands):
    """The project's own folders that its compiles look up includes in."""
    dirs = []
    for directory, args in commands.values():
        for d in quote_dirs(args, directory):
            if d.startswith(ROOT + os.sep) and not d.startswith(BUILD + os.sep) and d not in dirs:
                dirs.append(d)
    return dirs


def includes_of(path, dirs):
    """The project files that a file includes, first one first."""
    found = []
    with open(path, encoding="utf-8") as f:
        for name in INCLUDE.findall(f.read()):
            for d in [os.path.dirname(path)] + dirs:
                candidate = os.path.normpath(os.path.join(d, name))
                if os.path.isfile(candidate):
                    found.append(candidate)
                    break
    return found


def closeness(a, b):
    """How near two project files are: the length of their common path, then of their common
    name."""
    folder = len(os.path.commonpath([os.path.dirname(a), os.path.dirname(b)]))
    return folder, len(os.path.commonprefix([os.path.basename(a), os.path.basename(b)]))


class HeaderFlags:
    """A header is compiled with the flags of its own source; a header without one with those of
    the nearest source that includes it (or includes a header that does), as it is compiled in
    the build; one that nothing includes with those of the nearest source."""

    def __init__(self, commands):
        self.commands = commands
        dirs = project_include_dirs(commands)
        self.includes = {}
        self.includers = {}
        for f in all_files():
            path = os.path.join(ROOT, f)
            if not os.path.isfile(path):
                continue
            self.includes[path] = includes_of(path, dirs)
            for included in self.includes[path]:
                self.includers.setdefault(included, []).append(path)

    def own_source(self, header):
        stem = os.path.splitext(header)[0]
        for ext in SOURCE_EXTENSIONS:
            if stem + ext in self.commands:
                return stem + ext
        return None

    def source_for(self, header):
        own = self.own_source(header)
        if own:
            return own
        seen, level = {header}, [header]
        while level:
            includers = sorted({i for h in level for i in self.includers.get(h, ()) if i not in seen})
            compiled = [i for i in includers if i in self.commands]
            if compiled:
                return max(compiled, key=lambda s: closeness(s, header))
            seen.update(includers)
            level = [i for i in includers if i.endswith(HEADER_EXTENSIONS)]
        if not self.commands:
            return None
        return max(sorted(self.commands), key=lambda s: closeness(s, header))

    def checked_through_own_source(self, header, checked):
        """Whether a source being checked includes the header first: its compile checks the
        header with the same flags."""
        own = self.own_source(header)
        first = self.includes.get(own, []) if own else []
        return own in checked and first[:1] == [header]


def check(path, command):
    """None when the file compiles on its own, else the compiler's message."""
    directory, args = command
    if path.endswith(HEADER_EXTENSIONS):
        # Through a one-line unit rather than as the main file: GCC warns of "#pragma once" in one.
        run = subprocess.run(args + ["-x", "c++", "-"], cwd=directory, capture_output=True,
                             text=True, input=f'#include "{path}"\n')
    else:
        run = subprocess.run(args + [path], cwd=directory, capture_output=True, text=True)
    if run.returncode == 0:
        return None
    return (run.stdout + run.stderr).strip() or f"the compiler exited with {run.returncode}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("paths", nargs="*", help="files to check (default: the changed ones)")
    parser.add_argument("--all", action="store_true", help="check every source and header")
    parser.add_argument("--commits", type=int, default=20,
                        help="check the files that this many commits changed (default 20)")
    parser.add_argument("--build", default="build",
                        help="the build folder, from the top of the sources (default: build)")
    parser.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)))
    options = parser.parse_args()

    global BUILD
    BUILD = os.path.realpath(os.path.join(ROOT, options.build))
    commands = commands_by_source(BUILD)

    if options.paths:
        files = [os.path.relpath(os.path.realpath(p), ROOT) for p in options.paths]
    elif options.all:
        files = all_files()
    else:
        files = changed_files(options.commits)

    paths = {os.path.join(ROOT, f): f for f in set(files) if os.path.isfile(os.path.join(ROOT, f))}
    headers = HeaderFlags(commands)
    jobs = []
    for path, f in sorted(paths.items()):
        if f.endswith(SOURCE_EXTENSIONS):
            command = commands.get(path)
        elif f.endswith(HEADER_EXTENSIONS):
            if headers.checked_through_own_source(path, paths):
                continue
            source = headers.source_for(path)
            command = commands[source] if source else None
        else:
            command = None
        if command is None:
            if options.paths:
                sys.exit(f"checkSelfContained: {f} is compiled by no target of {options.build}")
            continue  # a file of no target in this build (a tool left out, say)
        jobs.append((f, path, command))

    with ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        results = list(pool.map(lambda job: (job[0], check(job[1], job[2])), jobs))
    faults = [(f, message) for f, message in results if message is not None]
    for f, message in faults:
        print(f"{f}: does not compile on its own:\n{message}\n", file=sys.stderr)
    if faults:
        print(f"checkSelfContained: {len(faults)} of {len(jobs)} file(s) do not include what they "
              f"use", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
