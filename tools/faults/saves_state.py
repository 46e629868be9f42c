#!/usr/bin/env python3
"""Prints one line that stands for the records of a data folder as the next start will read them: every save file,
with the changes of an unfinished commit (Saves/changes.journal) applied as the game applies them, and a journal that
does not read whole dropped. Two folders with the same line hold the same progress.
    tools/faults/saves_state.py DATA"""
import hashlib
import json
import pathlib
import sys


def records(data):
    """The records by key, as the next start of the game on the data folder will read them."""
    saves = pathlib.Path(data) / 'Saves'
    found = {}
    for path in saves.rglob('*.json'):
        if path.is_file():
            try:
                found[path.relative_to(saves).as_posix()[:-5]] = json.loads(path.read_text())
            except ValueError:
                found[path.relative_to(saves).as_posix()[:-5]] = 'damaged'
    try:
        journal = json.loads((saves / 'changes.journal').read_text())
        changes = journal['Changes'] if journal['Count'] == len(journal['Changes']) else []
    except (OSError, ValueError, KeyError, TypeError):
        changes = []
    for change in changes:
        if 'Key' in change:
            found[change['Key']] = change['Record']
        elif 'Remove' in change:
            found.pop(change['Remove'], None)
        else:
            prefix = change['RemoveCategory'] + '/'
            found = {key: value for key, value in found.items() if not key.startswith(prefix)}
    return found


if __name__ == '__main__':
    state = records(sys.argv[1])
    text = json.dumps(state, sort_keys=True)
    print(hashlib.sha1(text.encode()).hexdigest(), len(state), 'records')
