#!/usr/bin/env python3
"""Exits non-zero when a JSON file holds a number that is negative, infinite or not a number."""
import json
import math
import sys


def numbers(value):
    if isinstance(value, dict):
        value = list(value.values())
    if isinstance(value, list):
        for item in value:
            yield from numbers(item)
    elif isinstance(value, (int, float)) and not isinstance(value, bool):
        yield value


bad = [n for n in numbers(json.load(open(sys.argv[1]))) if not math.isfinite(n) or n < 0]
print(f'{sys.argv[1]}: {bad}' if bad else '', end='')
sys.exit(1 if bad else 0)
