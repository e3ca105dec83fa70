#!/usr/bin/env python3
"""Runs clang-tidy over the project's own C++ files of a build tree's compile database, and
remembers each file that passed: the next run skips a file whose source, headers (every file
the compiler read for it, from ninja's dependency log), compile command, checks and clang-tidy
version are the same. Any finding fails, as with run-clang-tidy; findings are never cached.

    cached_tidy.py --build-dir BUILD --source-dir ROOT [--jobs N] [--cache-dir DIR] [--no-cache]

The cache is one empty file per passed key in DIR (default: clang-tidy/ in the user's cache
directory for this project); entries unused for 30 days are removed. Prints one summary line:
how many files were checked and how many came from the cache.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time

OWN_CODE = r"^{root}/(src|tools)/"
CACHE_DAYS = 30


def default_cache_dir():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "vistrel-finder", "clang-tidy")


def ninja_dependencies(build_dir):
    """Maps each object file (relative to the build directory) to the files it was compiled
    from, as ninja recorded them during the build."""
    listing = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"], check=True,
                             capture_output=True, text=True).stdout
    dependencies = {}
    current = None
    for line in listing.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            current = line.split(":", 1)[0]
            dependencies[current] = []
        elif current is not None:
            dependencies[current].append(line.strip())
    return dependencies


class ContentHashes:
    """The hash of each file's content, read once however many files include it."""

    def __init__(self):
        self.known = {}

    def of(self, path):
        if path not in self.known:
            try:
                with open(path, "rb") as file:
                    self.known[path] = hashlib.sha256(file.read()).hexdigest()
            except OSError:
                self.known[path] = "missing"
        return self.known[path]


def compile_arguments(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def object_file(entry):
    """The object file of a compile command (relative to its build directory), under which
    ninja keeps what the compiler read."""
    arguments = compile_arguments(entry)
    for index, argument in enumerate(arguments[:-1]):
        if argument == "-o":
            return arguments[index + 1]
    return entry.get("output")


def is_precompiled_header(path):
    """CMake's precompiled header and its prefix file: clang-tidy reads neither, and the
    compiled header is not the same from one build to the next."""
    return "cmake_pch" in os.path.basename(path)


def tidy_arguments(entry, root):
    """The compile command as clang-tidy should see it: without the source file and the object
    file, and without GCC's precompiled header, which clang cannot read (every file includes
    what it uses)."""
    arguments = compile_arguments(entry)
    kept = []
    skip_next = False
    for index, argument in enumerate(arguments):
        if skip_next:
            skip_next = False
            continue
        if argument == "-include" and index + 1 < len(arguments) and \
                is_precompiled_header(arguments[index + 1]):
            skip_next = True
            continue
        if argument == "-o":
            skip_next = True
            continue
        if argument in ("-Winvalid-pch", "-c", entry["file"]):
            continue
        kept.append(argument)
    return kept


def precompiled_header_dependencies(entry, dependencies):
    """What the file read through CMake's precompiled header: GCC's dependency list of a file
    names neither the header nor what went into it, ninja's list of the header does."""
    arguments = compile_arguments(entry)
    files = []
    for index, argument in enumerate(arguments[:-1]):
        if argument == "-include" and is_precompiled_header(arguments[index + 1]):
            header = os.path.relpath(arguments[index + 1] + ".gch", entry["directory"])
            files.extend(dependencies.get(header, []))
    return files


def cache_key(entry, arguments, dependencies, hashes, root, settings):
    build_dir = entry["directory"]
    digest = hashlib.sha256()
    digest.update(settings.encode())
    # Paths of this clone and build tree are hashed relative to them, so that a fresh clone
    # elsewhere reuses what an earlier one checked.
    normalise = lambda text: text.replace(build_dir, "<build>").replace(root, "<root>")
    digest.update(normalise("\0".join(arguments)).encode())
    files = dependencies.get(object_file(entry))
    if not files:
        return None  # no record of what it reads: always check it
    for path in files + precompiled_header_dependencies(entry, dependencies):
        if is_precompiled_header(path):
            continue
        absolute = path if os.path.isabs(path) else os.path.join(build_dir, path)
        digest.update(normalise(os.path.normpath(absolute)).encode())
        digest.update(hashes.of(absolute).encode())
    return digest.hexdigest()


def run_tidy(entry, arguments, root, extra):
    pattern = OWN_CODE.format(root=re.escape(root))
    command = ["clang-tidy", "-quiet", f"-header-filter={pattern}",
               "-extra-arg=-Wno-unknown-warning-option", *extra, entry["file"], "--",
               *arguments[1:]]
    finished = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    findings = re.search(r": (warning|error):", finished.stdout + finished.stderr)
    passed = finished.returncode == 0 and not findings
    return passed, finished.stdout + finished.stderr


def prune(cache_dir):
    limit = time.time() - CACHE_DAYS * 86400
    for name in os.listdir(cache_dir):
        path = os.path.join(cache_dir, name)
        try:
            if os.path.getmtime(path) < limit:
                os.remove(path)
        except OSError:
            pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--cache-dir", default=default_cache_dir())
    parser.add_argument("--no-cache", action="store_true")
    options = parser.parse_args()
    root = os.path.realpath(options.source_dir)
    build_dir = os.path.realpath(options.build_dir)

    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as file:
        database = json.load(file)
    own = re.compile(OWN_CODE.format(root=re.escape(root)) + r".*\.cpp$")
    entries = [entry for entry in database if own.match(entry["file"])]
    version = subprocess.run(["clang-tidy", "--version"], check=True, capture_output=True,
                             text=True).stdout
    with open(os.path.join(root, ".clang-tidy"), encoding="utf-8") as file:
        settings = version + file.read()

    os.makedirs(options.cache_dir, exist_ok=True)
    prune(options.cache_dir)
    dependencies = ninja_dependencies(build_dir)
    hashes = ContentHashes()
    work = []
    cached = 0
    for entry in entries:
        arguments = tidy_arguments(entry, root)
        key = None if options.no_cache else cache_key(entry, arguments, dependencies, hashes,
                                                      root, settings)
        marker = os.path.join(options.cache_dir, key) if key else None
        if marker and os.path.exists(marker):
            os.utime(marker)
            cached += 1
        else:
            work.append((entry, arguments, marker))

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        runs = {pool.submit(run_tidy, entry, arguments, root, []): (entry, marker)
                for entry, arguments, marker in work}
        for run in concurrent.futures.as_completed(runs):
            entry, marker = runs[run]
            passed, output = run.result()
            if passed:
                if marker:
                    open(marker, "w").close()
            else:
                failed.append(entry["file"])
                sys.stdout.write(output)
                sys.stdout.flush()

    print(f"clang-tidy: {len(entries)} files, {cached} unchanged since they passed, "
          f"{len(work)} checked, {len(failed)} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
