#!/usr/bin/env python3
"""Spoils one save file in place in one of these ways:
truncated, empty, types (every value of another kind), huge (every number far too big), unknown (every text an id
that no content has), indices (every whole number out of range)."""
import json
import pathlib
import sys


def spoil(value, how):
    if isinstance(value, dict):
        return {key: spoil(item, how) for key, item in value.items()}
    if isinstance(value, list):
        return [spoil(item, how) for item in value]
    if how == 'types':
        if isinstance(value, bool):
            return 'yes'
        if isinstance(value, (int, float)):
            return 'many'
        if isinstance(value, str):
            return [value]
        return {}
    if how == 'huge' and isinstance(value, (int, float)) and not isinstance(value, bool):
        return 1e300 if isinstance(value, float) else 2**63 - 1
    if how == 'unknown' and isinstance(value, str) and not value.startswith('$'):
        return 'no-such-thing-7f3a'
    if how == 'indices' and isinstance(value, int) and not isinstance(value, bool):
        return -1 if value % 2 else 1_000_000
    return value


def main():
    path, how = pathlib.Path(sys.argv[1]), sys.argv[2]
    text = path.read_text()
    if how == 'truncated':
        path.write_text(text[: len(text) // 2])
    elif how == 'empty':
        path.write_text('')
    else:
        data = json.loads(text)
        # A record's own type stays, so that what is spoilt is its values.
        spoilt = spoil(data, how)
        if isinstance(data, dict) and '$type' in data:
            spoilt['$type'] = data['$type']
        path.write_text(json.dumps(spoilt))


main()
