#!/usr/bin/env python3
"""client_corpus.py FOLDER WIRE_LOG...   seeds the client's frames corpus with what the server itself sent.

For each kind of message that the server pushed in an envelope (its topic and type, and for a match's events the type of
each event), writes FOLDER/KIND.txt: the first one seen, unpacked, as the one frame that tests/fuzz/client_frames.cpp
sends. Answers to commands are left out: the target sends no command for them to answer. Wire logs come from
tidelark-drive --wire-log.
"""
import sys

from wire_log import envelopes, write_corpus


def kinds_of(payload):
    kind = "_".join(part for part in (payload.get("topic"), payload.get("type")) if isinstance(part, str))
    events = payload.get("events")
    if isinstance(events, list):
        return [kind + "_" + event["type"] for event in events if isinstance(event, dict) and "type" in event]
    return [kind]


def main():
    folder, logs = sys.argv[1], sys.argv[2:]
    found = {}
    for message, payload in envelopes(logs, "server"):
        if payload.get("type") == "ClientCommandResponse":
            continue
        for kind in kinds_of(payload):
            if kind.isidentifier():
                found.setdefault(kind, dict(message, payload=payload, format="DEFAULT"))
    write_corpus(folder, found)


if __name__ == "__main__":
    main()
