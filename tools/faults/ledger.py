#!/usr/bin/env python3
"""Checks that what a data folder's saves were paid and what they record as paid for agree, against the game it
started from: for each kind of grant, the grants that the analytics journal tells of in the lines in effect must match
what the records say was taken since. A pay that reached the saves without the record that it was taken (or the other
way round) is found here: the next start would pay it again, or would have charged for nothing.
    tools/faults/ledger.py DATA FROM LINES...
DATA is the folder to check (an unfinished commit's journal applied, as the game applies it), FROM the saved game that
it started from, LINES the ranges of analytics.jsonl lines in effect, as FIRST:LAST (1-based, both included): the lines
of frames whose saves the kills left in effect. Prints one line of figures, and a line for each mismatch.

Each grant is one call that pays, told as Get_Reward lines of one placement in one frame (their global_game_time):
  raids         "Clash" grants = the stages that the areas' Status records gained, plus the stages lost meanwhile
                (Clash_LostArea), which are paid again when retaken
  quests        the cash that "Quests" grants paid = the cash rewards in content/sheets/Quests.csv of the quest records
                that newly say IsRewardReceived (one frame may pay two quests, and a quest several lines, so amounts
                are compared, not grants; what else a quest pays is not compared); not checked while a quest outside
                the sheet, whose pay the game sizes as it goes, is among them
  daily gifts   "DailyGiftsManager" grants = what DailyGiftsManager.json's TakeRewardCount gained
  free chests   the chests opened for free (Hero_Recruit_LootBox_Open "free", each with its grant in its frame)
                = what HeroRecruiting.json's CountFreeOpenToday gained
A count that went down (a new calendar of gifts, a new day's free chests) counts from nothing."""
import collections
import csv
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from saves_state import records  # noqa: E402


def events(journal, ranges):
    """The journal's events on the lines in effect."""
    lines = pathlib.Path(journal).read_text().splitlines()
    for first, last in ranges:
        for line in lines[first - 1:last]:
            yield json.loads(line)


def grants(taken):
    """The number of grants of each placement, the free chests opened, and the stages lost."""
    frames = collections.defaultdict(set)
    free_frames, lost = set(), 0
    for event in taken:
        values = event['parameters']
        if event['event'] == 'Get_Reward':
            frames[values['Reward_Placement']].add(values.get('global_game_time'))
        elif event['event'] == 'Hero_Recruit_LootBox_Open' and values['LootBox_OpenType'] == 'free':
            free_frames.add(values.get('global_game_time'))
        elif event['event'] == 'Clash_LostArea':
            lost += 1
    counts = {placement: len(times) for placement, times in frames.items()}
    return counts, len(free_frames), lost


def quest_rewards():
    """Each quest of the sheet by its id: its reward's currency and amount."""
    sheet = pathlib.Path(__file__).resolve().parents[2] / 'content/sheets/Quests.csv'
    rows = csv.DictReader(sheet.open())
    return {row['UID']: (row['RewardCurrencyType'], float(row['RewardCurrencyValue'] or 0)) for row in rows if row['UID']}


def rewarded_quests(state):
    return {key for key, record in state.items() if isinstance(record, dict) and record.get('IsRewardReceived') is True}


def taken(state):
    """What the records say was taken: stages held, daily gifts, free chests."""
    stages = sum(record.get('Progress', 0) for key, record in state.items()
                 if key.startswith('Location/Areas/') and key.endswith('/Status') and isinstance(record, dict))
    gifts = state.get('DailyGiftsManager', {}).get('TakeRewardCount', 0)
    chests = sum(entry.get('CountFreeOpenToday', 0) for entry in state.get('HeroRecruiting', {}).get('Datas', []))
    return {'raids': stages, 'gifts': gifts, 'chests': chests}


def check(data, origin, ranges):
    taken_events = list(events(pathlib.Path(data) / 'analytics.jsonl', ranges))
    counts, free_chests, lost = grants(taken_events)
    state, start = records(data), records(origin)
    now, before = taken(state), taken(start)
    paid = {'raids': counts.get('Clash', 0) - lost, 'gifts': counts.get('DailyGiftsManager', 0), 'chests': free_chests}
    problems = []
    for kind, count in paid.items():
        recorded = now[kind] - before[kind] if now[kind] >= before[kind] or kind == 'raids' else now[kind]
        if count != recorded:
            what = 'paid twice on the next start' if count > recorded else 'taken without its pay'
            problems.append(f'{kind}: {count} paid, {recorded} recorded as taken: {abs(count - recorded)} {what}')
    sheet = quest_rewards()
    newly = rewarded_quests(state) - rewarded_quests(start)
    quest_pay = collections.Counter()
    for event in taken_events:
        values = event['parameters']
        if event['event'] == 'Get_Reward' and values['Reward_Placement'] == 'Quests':
            quest_pay[values['Reward_Name']] += values['Reward_Count']
    paid['quests'] = len(newly)
    if all(key.split('/')[-1] in sheet for key in newly):
        due = collections.Counter()
        for key in newly:
            currency, amount = sheet[key.split('/')[-1]]
            due[currency] += int(amount)
        if quest_pay['Cash'] != due['Cash']:
            problems.append(f'quests: {quest_pay["Cash"]} cash paid for {len(newly)} quests recorded as rewarded, '
                            f'whose rewards are {due["Cash"]}')
    else:
        paid['quests'] = f'{len(newly)}(unchecked)'
    return paid, problems


if __name__ == '__main__':
    in_effect = [tuple(int(end) for end in text.split(':')) for text in sys.argv[3:]]
    paid, problems = check(sys.argv[1], sys.argv[2], in_effect)
    print(' '.join(f'{kind}={count}' for kind, count in paid.items()))
    print('\n'.join(problems), end='\n' if problems else '')
    sys.exit(1 if problems else 0)
