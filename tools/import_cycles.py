#!/usr/bin/env python3
"""Fails when a Python file of tools/ imports, directly or through others, a module that imports it back.

Usage: python3 tools/import_cycles.py [DIR]

Every import is counted, also one made inside a function: a loop tied there only waits for the first
call to break. Module names resolve from DIR (tools/ by default), which the generators put first on
their path; imports of anything outside it (the standard library) are left out. Prints each loop found
and exits 1, or prints the number of files read and exits 0.
"""

import ast
import os
import sys


def module_files(root):
    """{module name: path} of every .py file below root."""
    out = {}
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(('.', '__')))
        for name in sorted(files):
            if not name.endswith('.py'):
                continue
            parts = os.path.relpath(os.path.join(folder, name), root)[:-3].split(os.sep)
            if parts[-1] == '__init__':
                parts.pop()
            if parts:
                out['.'.join(parts)] = os.path.join(folder, name)
    return out


def imported(tree, own, package, modules):
    """The modules of `modules` that the parsed file of module `own`, in `package`, imports."""
    found = set()
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            names = [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = node.module or ''
            if node.level:
                anchor = package.split('.') if package else []
                anchor = anchor[:len(anchor) - (node.level - 1)]
                base = '.'.join(anchor + ([base] if base else []))
            names = [base] + [f'{base}.{alias.name}' if base else alias.name for alias in node.names]
        else:
            continue
        for name in names:
            # `import a.b` runs a's file too.
            parts = name.split('.')
            found.update('.'.join(parts[:i]) for i in range(1, len(parts) + 1) if '.'.join(parts[:i]) in modules)
    found.discard(own)
    return found


def cycles(graph):
    """Each loop of the graph once, as the list of its modules from its smallest name round to it again."""
    loops, seen = [], set()

    def walk(path, on_path):
        for nxt in sorted(graph[path[-1]]):
            if nxt == path[0]:
                loop = tuple(path)
                key = frozenset(loop)
                if key not in seen:
                    seen.add(key)
                    loops.append(list(loop) + [loop[0]])
            elif nxt not in on_path and nxt > path[0]:
                on_path.add(nxt)
                walk(path + [nxt], on_path)
                on_path.discard(nxt)

    for start in sorted(graph):
        walk([start], {start})
    return loops


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    modules = module_files(root)
    graph = {}
    for name, path in modules.items():
        with open(path, encoding='utf-8') as f:
            tree = ast.parse(f.read(), path)
        package = name if path.endswith('__init__.py') else name.rpartition('.')[0]
        graph[name] = imported(tree, name, package, modules)
    loops = cycles(graph)
    for loop in loops:
        print('import loop: ' + ' -> '.join(loop), file=sys.stderr)
    if loops:
        sys.exit(1)
    print(f'import_cycles: no import loop in {len(modules)} Python files of {os.path.normpath(root)}')


if __name__ == '__main__':
    main()
