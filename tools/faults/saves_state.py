#!/usr/bin/env python3
"""Prints one line that stands for the records of a data folder as the next start will read them: every save file,
with the changes of an unfinished commit (Saves/changes.journal) applied as the game applies them, and a journal that
does not read whole dropped. Two folders with the same line hold the same progress.
    tools/faults/saves_state.py DATA"""
import hashlib
import json
import pathlib
import sys

saves = pathlib.Path(sys.argv[1]) / 'Saves'
records = {}
for path in saves.rglob('*.json'):
    if path.is_file():
        try:
            records[path.relative_to(saves).as_posix()[:-5]] = json.loads(path.read_text())
        except ValueError:
            records[path.relative_to(saves).as_posix()[:-5]] = 'damaged'
try:
    journal = json.loads((saves / 'changes.journal').read_text())
    changes = journal['Changes'] if journal['Count'] == len(journal['Changes']) else []
except (OSError, ValueError, KeyError, TypeError):
    changes = []
for change in changes:
    if 'Key' in change:
        records[change['Key']] = change['Record']
    elif 'Remove' in change:
        records.pop(change['Remove'], None)
    else:
        prefix = change['RemoveCategory'] + '/'
        records = {key: value for key, value in records.items() if not key.startswith(prefix)}
text = json.dumps(records, sort_keys=True)
print(hashlib.sha1(text.encode()).hexdigest(), len(records), 'records')
