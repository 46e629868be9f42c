#!/usr/bin/env python3
"""Reads the strace of a run (-e trace=rename,unlink,unlinkat,openat) and groups its renames into the commits of the
saves: a commit of one file is its rename; one of more is the journal's rename, the renames of its files and the
journal's removal.
    tools/faults/commits.py STRACE RENAMES COMMITS
Writes RENAMES, one line a rename: its number, and the commit whose progress a kill there must leave (the one before
the commit that the rename makes take effect, or the one it belongs to); and COMMITS, one line a commit: its number,
and the events that the run had added to the analytics journal (each an append) when it was done; 0 stands for the
game that the run started from."""
import sys

commit, open_journal, number, appends, done = 0, False, 0, 0, {0: 0}
with open(sys.argv[2], 'w') as renames:
    for line in open(sys.argv[1]):
        if 'openat(' in line and '/analytics.jsonl"' in line and 'O_APPEND' in line:
            appends += 1
        elif ' rename(' in line:
            number += 1
            publishes = not open_journal
            if line.split('"')[3].endswith('/changes.journal'):
                open_journal, publishes = True, True
            if publishes:
                commit += 1
            done[commit] = appends
            print(number, commit - 1 if publishes else commit, file=renames)
        elif 'changes.journal"' in line and ('unlink(' in line or 'unlinkat(' in line):
            open_journal = False
            done[commit] = appends
with open(sys.argv[3], 'w') as commits:
    for number, events in sorted(done.items()):
        print(number, events, file=commits)
