#!/usr/bin/env python3
"""check_wire.py WIRE_LOG...   fails when a command may have been charged or paid twice.

A command that the client sent again (after a cut, a kill or a resume) must be answered as it was the first time, also
when that answer was lost on the way. The server remembers answers only within a session, so a command must never
reach it in two sessions, and one id must never stand for two commands. Prints a line per log: commands, those sent
more than once, faults.
"""
import sys

from wire_log import frames, payload_of


def check(path):
    commands, received_on, answers, faults = {}, {}, {}, []
    session_of = {}
    # A line that is not a frame, but for a cut-short last one, is a fault: what it held would go unchecked.
    try:
        for frame in frames(path):
            message, socket = frame["message"], frame.get("socket")
            if frame["from"] == "server" and message.get("type") == "ServerInitMessage":
                if message.get("sessionStatus") in ("CREATED", "RESUMED"):
                    session_of[socket] = message.get("sessionId")
            if message.get("type") != "EncapsulatedMessage":
                continue
            payload = payload_of(message)
            if payload is None:
                continue
            if frame["from"] == "client" and payload.get("type") == "ClientCommandRequest":
                command_id = payload["id"]
                first = commands.setdefault(command_id, payload.get("command"))
                if first != payload.get("command"):
                    faults.append(f"{command_id}: one id for two commands")
                received_on.setdefault(command_id, []).append(socket)
            elif frame["from"] == "server" and payload.get("type") == "ClientCommandResponse":
                answer = {key: payload.get(key) for key in ("result", "sideband", "exception", "OOSCode")}
                command_id = payload["commandMessageId"]
                if answers.setdefault(command_id, answer) != answer:
                    faults.append(f"{command_id}: answered twice, differently")
    except ValueError as error:
        faults.append(str(error))

    for command_id, sockets in received_on.items():
        # The server runs nothing on a socket until it has created or resumed a session there.
        sessions = {session_of[socket] for socket in sockets if socket in session_of}
        if len(sessions) > 1:
            kind = commands[command_id].get("type") if isinstance(commands[command_id], dict) else "?"
            faults.append(f"{command_id}: {kind} reached the server in {len(sessions)} sessions")
    resent = sum(1 for sockets in received_on.values() if len(sockets) > 1)
    print(f"{path}: {len(commands)} commands, {resent} sent again, {len(faults)} faults")
    for fault in faults:
        print(f"  {fault}")
    return not faults


if __name__ == "__main__":
    sys.exit(0 if all([check(path) for path in sys.argv[1:]]) else 1)
