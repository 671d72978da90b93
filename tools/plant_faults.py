#!/usr/bin/env python3
"""Plant one small fault at a time in a source folder and see whether its tests catch it.

For every fault: the file is changed on disk, the build command is run (incrementally), the test
command is run with a timeout, and the file is put back byte for byte. A fault is

  caught        the tests failed (or ran past the timeout: reported as "timeout", counted caught),
  survived      the tests passed with the fault in place,
  not compiled  the build failed; it says nothing about the tests and counts for neither.

The original of the file being changed is kept in the work folder (with a note of its path) while a
fault is in place; a run that was killed outright (SIGKILL, a power cut) leaves them behind, and the
next run puts the original back before anything else. SIGINT and SIGTERM restore at once.

The sites are listed in a fixed order (files by path, then by position) and the faults are drawn
from them with `random.Random(seed)`, so the same seed over the same sources gives the same faults;
changing only the tests keeps the list, which is how a run is repeated after sharpening them.

Python 3 standard library only. Example, from the repository root:

  python3 tools/plant_faults.py --folder death --seed 1 --count 60 \
      --build 'cmake --build build/faults -j2 --target death_tests' \
      --test 'build/faults/tests/death_tests --gtest_brief=1' --json build/faults/death.json
"""

import argparse
import fcntl
import hashlib
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

KINDS = ("number", "compare", "arith", "condition", "bool", "logic")

_COMPARE_SWAP = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
_ARITH_SWAP = {"+": "-", "-": "+", "+=": "-=", "-=": "+="}
_LOGIC_SWAP = {"&&": "||", "||": "&&"}
_NUMBER = re.compile(
    r"(0[xX][0-9a-fA-F]+|(?:\d+\.\d*|\.\d+|\d+)(?:[eE][+-]?\d+)?)([uUlLfF]*)")


class Site:
    """One place a fault can go: replace `old` at [start, end) of `path` with `new`."""

    def __init__(self, path, line, start, end, old, new, kind):
        self.path, self.line, self.start, self.end = path, line, start, end
        self.old, self.new, self.kind = old, new, kind

    def key(self):
        return f"{self.path}:{self.line}:{self.start}:{self.kind}:{self.old}->{self.new}"

    def describe(self):
        old = " ".join(self.old.split())
        new = " ".join(self.new.split())
        if len(old) > 60:
            old, new = old[:57] + "...", new[:57] + "..."
        return f"{self.kind}: '{old}' -> '{new}'"


def _code_mask(text):
    """Per character: True where the character is code (not a comment, string, char literal or
    preprocessor line other than #define)."""
    mask = [True] * len(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            j = text.find("\n", i)
            j = n if j < 0 else j
            if not text.startswith("define", text.find("#", i) + 1):
                for k in range(i, j):
                    mask[k] = False
            i = j
            continue
        if c == "\n":
            line_start = True
            i += 1
            continue
        if c not in " \t":
            line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                mask[k] = False
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                mask[k] = False
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not text[i - 1].isalnum()):
            m = re.match(r'R"([^(]*)\(', text[i:])
            if not m:
                i += 1
                continue
            close = ")" + m.group(1) + '"'
            j = text.find(close, i + m.end())
            j = n if j < 0 else j + len(close)
            for k in range(i, j):
                mask[k] = False
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(n, j + 1)
            for k in range(i, j):
                mask[k] = False
            i = j
        else:
            i += 1
    return mask


def _mutate_number(lit, suffix):
    if lit.lower().startswith("0x"):
        return hex(int(lit, 16) + 1) + suffix
    if re.fullmatch(r"\d+", lit) and "f" not in suffix.lower():
        return str(int(lit) + 1) + suffix
    value = float(lit)
    if value == 0:
        new = 0.5
    elif abs(value) <= 1:
        new = value / 2
    else:
        new = value + 1
    text = repr(new)
    if "e" not in text and "." not in text:
        text += ".0"
    return text + suffix


def _matching_paren(text, mask, open_at):
    depth = 0
    for j in range(open_at, len(text)):
        if not mask[j]:
            continue
        if text[j] == "(":
            depth += 1
        elif text[j] == ")":
            depth -= 1
            if depth == 0:
                return j
    return -1


def find_sites(root, rel):
    """All fault sites of one file, in order of position."""
    text = (root / rel).read_text(encoding="utf-8")
    mask = _code_mask(text)
    line_of = []
    line = 1
    for ch in text:
        line_of.append(line)
        if ch == "\n":
            line += 1
    sites = []

    def add(start, end, new, kind):
        sites.append(Site(rel, line_of[start], start, end, text[start:end], new, kind))

    i, n = 0, len(text)
    while i < n:
        if not mask[i]:
            i += 1
            continue
        c = text[i]
        if c.isalpha() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            word = text[i:j]
            if word in ("true", "false"):
                add(i, j, "false" if word == "true" else "true", "bool")
            elif word == "if":
                k = j
                while k < n and text[k] == " ":
                    k += 1
                if k < n and text[k] == "(":
                    close = _matching_paren(text, mask, k)
                    inner = text[k + 1:close] if close > 0 else ""
                    # An if that declares (`if (auto* x = f())`, `if (auto x = f(); x)`) is left
                    # alone: its negation would not compile.
                    declares = ";" in inner or re.search(r"(?<![=!<>])=(?!=)", inner)
                    if close > 0 and not declares:
                        add(k, close + 1, "(!(" + inner + "))", "condition")
            i = j
            continue
        if c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            m = _NUMBER.match(text, i)
            lit, suffix = m.group(1), m.group(2)
            end = m.end()
            # Skip the tail of an identifier glued to a digit-led token and member-ish uses.
            if not (end < n and (text[end].isalnum() or text[end] == "_")):
                add(i, end, _mutate_number(lit, suffix), "number")
            i = end
            continue
        # Operators: binary ones, written with a space on both sides as the code's format does.
        if c in "<>=!+-&|" and i > 0 and text[i - 1] == " ":
            j = i
            while j < n and text[j] in "<>=!+-&|":
                j += 1
            op = text[i:j]
            if j < n and text[j] == " ":
                if op in _COMPARE_SWAP:
                    add(i, j, _COMPARE_SWAP[op], "compare")
                elif op in _ARITH_SWAP:
                    add(i, j, _ARITH_SWAP[op], "arith")
                elif op in _LOGIC_SWAP:
                    add(i, j, _LOGIC_SWAP[op], "logic")
            i = j
            continue
        i += 1
    return sites


def list_sites(root, folder, files_glob, kinds, skip_glob=()):
    base = root / folder
    files = sorted(p for p in base.rglob("*") if p.suffix in (".cpp", ".h", ".hpp", ".cc"))
    sites = []
    for path in files:
        rel = path.relative_to(root).as_posix()
        if files_glob and not any(Path(rel).match(g) for g in files_glob):
            continue
        if any(Path(rel).match(g) for g in skip_glob):
            continue
        sites.extend(s for s in find_sites(root, rel) if s.kind in kinds)
    return sites


def choose(sites, seed, count):
    rng = random.Random(seed)
    if count >= len(sites):
        picked = list(range(len(sites)))
    else:
        picked = sorted(rng.sample(range(len(sites)), count))
    return [sites[i] for i in picked]


# --- keeping the sources safe -------------------------------------------------------------------

class Guard:
    """Holds the original of the one file that has a fault in it, and puts it back."""

    def __init__(self, root, work):
        self.root, self.work = root, work
        self.note = work / "planted.json"
        self.backup = work / "planted.orig"
        self.current = None

    def lock(self):
        """Take the work folder for this run; a second run on it (which would put back the first
        one's planted file under it) stops here. The lock goes with the process, even killed."""
        self.work.mkdir(parents=True, exist_ok=True)
        self._lock = open(self.work / "lock", "w")
        try:
            fcntl.flock(self._lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError:
            sys.exit(f"plant_faults: another run is using {self.work}; give this one its own "
                     f"--work (and its own copy of the sources)")

    def recover(self):
        """Put back a file left changed by a run that was killed outright."""
        if not self.note.exists():
            return None
        note = json.loads(self.note.read_text())
        target = self.root / note["path"]
        data = self.backup.read_bytes()
        if hashlib.sha256(data).hexdigest() != note["sha256"]:
            sys.exit(f"plant_faults: the kept original of {note['path']} is damaged; "
                     f"restore it by hand (git checkout) and remove {self.note}")
        target.write_bytes(data)
        self.note.unlink()
        self.backup.unlink()
        return note["path"]

    def plant(self, site):
        target = self.root / site.path
        data = target.read_bytes()
        self.work.mkdir(parents=True, exist_ok=True)
        self.backup.write_bytes(data)
        tmp = self.note.with_suffix(".tmp")
        tmp.write_text(json.dumps({"path": site.path,
                                   "sha256": hashlib.sha256(data).hexdigest()}))
        os.replace(tmp, self.note)  # the note exists only once the backup is whole
        self.current = (target, data)
        text = data.decode("utf-8")
        if text[site.start:site.end] != site.old:
            raise RuntimeError(f"{site.path} changed under the run at line {site.line}")
        target.write_bytes((text[:site.start] + site.new + text[site.end:]).encode("utf-8"))

    def restore(self):
        if self.current is None:
            return
        target, data = self.current
        target.write_bytes(data)
        self.current = None
        self.note.unlink(missing_ok=True)
        self.backup.unlink(missing_ok=True)


class Interrupted(Exception):
    pass


def _on_signal(signum, _frame):
    raise Interrupted(signal.Signals(signum).name)


def run(cmd, timeout, cwd, shards=1):
    """Run a shell command in its own process group; return (code or 'timeout', seconds, tail).

    With shards > 1 the command runs that many times at once, each with GTEST_TOTAL_SHARDS and
    GTEST_SHARD_INDEX set (a googletest program then runs its share of the tests); the first
    shard that fails stops the others."""
    start = time.monotonic()
    procs = []
    for index in range(shards):
        env = dict(os.environ)
        if shards > 1:
            env.update(GTEST_TOTAL_SHARDS=str(shards), GTEST_SHARD_INDEX=str(index))
        procs.append(subprocess.Popen(cmd, shell=True, cwd=cwd, env=env, stdout=subprocess.PIPE,
                                      stderr=subprocess.STDOUT, start_new_session=True))
    outputs = [b""] * shards
    code = 0
    try:
        pending = set(range(shards))
        while pending:
            left = timeout - (time.monotonic() - start)
            if left <= 0:
                code = "timeout"
                break
            for index in list(pending):
                try:
                    outputs[index], _ = procs[index].communicate(
                        timeout=max(0.05, min(0.5, left)) if len(pending) > 1 else left)
                except subprocess.TimeoutExpired:
                    continue
                pending.discard(index)
                if procs[index].returncode != 0:
                    code = procs[index].returncode
                    pending.clear()
                    break
    finally:
        for proc in procs:
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.communicate()
    out = b"".join(outputs)
    tail = out.decode("utf-8", "replace").strip().splitlines()[-8:]
    return code, time.monotonic() - start, tail


def fingerprint(faults):
    return hashlib.sha256("\n".join(s.key() for s in faults).encode()).hexdigest()[:16]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--folder", required=True, help="source folder to plant in, e.g. death")
    ap.add_argument("--build", help="shell command that builds the tests incrementally")
    ap.add_argument("--test", help="shell command that runs the tests (exit 0 = passed)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=40, help="faults to plant")
    ap.add_argument("--kinds", default=",".join(KINDS),
                    help="comma list of " + ", ".join(KINDS))
    ap.add_argument("--files", action="append", default=[],
                    help="only files matching this glob (repeatable), e.g. '*/CorpseStreet.cpp'")
    ap.add_argument("--skip", action="append", default=[],
                    help="leave out files matching this glob (repeatable), e.g. '*/ArtPieces.cpp'")
    ap.add_argument("--timeout", type=float, default=300, help="seconds for one test run")
    ap.add_argument("--build-timeout", type=float, default=900)
    ap.add_argument("--shards", type=int, default=1,
                    help="run the test command this many times at once as googletest shards")
    ap.add_argument("--recheck", metavar="JSON",
                    help="plant again only the faults that this earlier run's --json did not "
                         "count caught (survived or not compiled) "
                         "(same folder, seed and count: the fingerprint must match)")
    ap.add_argument("--work", default="build/faults-work",
                    help="folder for the kept original while a fault is in place")
    ap.add_argument("--json", help="write the faults and their results to this file")
    ap.add_argument("--list", action="store_true", help="only print the chosen faults")
    ap.add_argument("--root", default=".", help="repository root (paths are relative to it)")
    args = ap.parse_args()

    root = Path(args.root).resolve()
    work = (root / args.work).resolve()
    guard = Guard(root, work)
    guard.lock()
    recovered = guard.recover()
    if recovered:
        print(f"restored {recovered} from the original an interrupted run kept", flush=True)

    kinds = [k for k in args.kinds.split(",") if k]
    bad = set(kinds) - set(KINDS)
    if bad:
        ap.error(f"unknown kinds: {', '.join(sorted(bad))}")
    sites = list_sites(root, args.folder, args.files, kinds, args.skip)
    faults = choose(sites, args.seed, args.count)
    print(f"{len(sites)} sites in {args.folder}; {len(faults)} faults, seed {args.seed}, "
          f"fingerprint {fingerprint(faults)}", flush=True)
    if args.recheck:
        before = json.loads(Path(args.recheck).read_text())
        if before["fingerprint"] != fingerprint(faults):
            sys.exit(f"plant_faults: {args.recheck} holds other faults "
                     f"(fingerprint {before['fingerprint']}); use its folder, seed and count")
        survived = {(r["file"], r["line"], r["old"], r["new"]) for r in before["faults"]
                    if r["result"] in ("survived", "not compiled")}
        numbered = [(n, s) for n, s in enumerate(faults, 1)
                    if (s.path, s.line, s.old, s.new) in survived]
        print(f"re-planting the {len(numbered)} faults not caught in {args.recheck}",
              flush=True)
    else:
        numbered = list(enumerate(faults, 1))
    if args.list:
        for n, s in enumerate(faults, 1):
            print(f"[{n}] {s.path}:{s.line}: {s.describe()}")
        return 0
    if not args.build or not args.test:
        ap.error("--build and --test are needed unless --list")

    signal.signal(signal.SIGINT, _on_signal)
    signal.signal(signal.SIGTERM, _on_signal)
    results = []
    status = 0
    try:
        code, secs, tail = run(args.build, args.build_timeout, root)
        if code != 0:
            print("the unchanged sources do not build:\n  " + "\n  ".join(tail))
            return 2
        code, secs, tail = run(args.test, args.timeout, root, args.shards)
        if code != 0:
            print("the tests fail on the unchanged sources:\n  " + "\n  ".join(tail))
            return 2
        print(f"unchanged sources: tests pass in {secs:.1f}s", flush=True)
        for n, site in numbered:
            guard.plant(site)
            try:
                bcode, bsecs, _ = run(args.build, args.build_timeout, root)
                if bcode != 0:
                    outcome, tsecs = "not compiled", 0.0
                else:
                    tcode, tsecs, _ = run(args.test, args.timeout, root, args.shards)
                    outcome = ("timeout" if tcode == "timeout"
                               else "survived" if tcode == 0 else "caught")
            finally:
                guard.restore()
            results.append({"n": n, "file": site.path, "line": site.line, "kind": site.kind,
                            "old": site.old, "new": site.new, "result": outcome,
                            "build_s": round(bsecs, 1), "test_s": round(tsecs, 1)})
            print(f"[{n}/{len(faults)}] {outcome.upper():12} {site.path}:{site.line}: "
                  f"{site.describe()}  ({bsecs:.0f}s + {tsecs:.0f}s)", flush=True)
    except Interrupted as sig:
        print(f"interrupted by {sig}; the sources are restored", flush=True)
        status = 130
    finally:
        guard.restore()

    counts = {k: sum(1 for r in results if r["result"] == k)
              for k in ("caught", "timeout", "survived", "not compiled")}
    tested = counts["caught"] + counts["timeout"] + counts["survived"]
    print(f"\nsummary {args.folder} seed {args.seed} fingerprint {fingerprint(faults)}: "
          f"{len(results)} planted, {counts['caught'] + counts['timeout']} caught "
          f"({counts['timeout']} by timeout), {counts['survived']} survived, "
          f"{counts['not compiled']} not compiled"
          + (f"; score {100 * (tested - counts['survived']) / tested:.0f}%" if tested else ""))
    for r in results:
        if r["result"] == "survived":
            print(f"  survived {r['file']}:{r['line']}: {r['kind']}: '{r['old']}' -> '{r['new']}'")
    if args.json:
        Path(args.json).parent.mkdir(parents=True, exist_ok=True)
        Path(args.json).write_text(json.dumps({
            "folder": args.folder, "seed": args.seed, "count": args.count,
            "recheck": args.recheck,
            "fingerprint": fingerprint(faults), "summary": counts, "faults": results}, indent=1))
    return status


if __name__ == "__main__":
    sys.exit(main())
