#!/usr/bin/env python3
"""Exits non-zero, naming the file, when a save file of the folder is not whole JSON or was set aside as damaged."""
import json
import pathlib
import sys

bad = []
for path in sorted(pathlib.Path(sys.argv[1]).rglob('*')):
    if path.suffix == '.damaged':
        bad.append(f'{path}: set aside as damaged')
    elif path.suffix == '.json' and path.is_file():
        try:
            json.loads(path.read_text())
        except ValueError as error:
            bad.append(f'{path}: {error}')
print('\n'.join(bad))
sys.exit(1 if bad else 0)
