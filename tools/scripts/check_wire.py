#!/usr/bin/env python3
"""check_wire.py WIRE_LOG...   fails when the server answered one command twice, differently.

A command that the client sent again (after a cut, a kill or a resume) must get the answer it got the first time,
or the player would be charged or paid twice. Prints a line per log: commands, those sent more than once, faults.
"""
import json
import sys


def check(path):
    sent, answers, faults = {}, {}, []
    with open(path) as log:
        for line in log:
            try:
                frame = json.loads(line)
            except ValueError:
                continue  # the last line of a killed run may be cut short
            message = frame["message"]
            if message.get("type") != "EncapsulatedMessage":
                continue
            payload = message.get("payload")
            if not isinstance(payload, dict):
                continue
            if frame["from"] == "client" and payload.get("type") == "ClientCommandRequest":
                sent[payload["id"]] = sent.get(payload["id"], 0) + 1
            elif frame["from"] == "server" and payload.get("type") == "ClientCommandResponse":
                answer = {key: payload.get(key) for key in ("result", "sideband", "exception", "OOSCode")}
                first = answers.setdefault(payload["commandMessageId"], answer)
                if first != answer:
                    faults.append(payload["commandMessageId"])
    resent = sum(1 for count in sent.values() if count > 1)
    print(f"{path}: {len(sent)} commands, {resent} sent again, {len(faults)} answered twice differently")
    for command in faults:
        print(f"  {command}")
    return not faults


if __name__ == "__main__":
    sys.exit(0 if all([check(path) for path in sys.argv[1:]]) else 1)
