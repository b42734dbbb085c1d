"""Accounts and players in SQLite. Of sign-in ids, cookies and codes, being credentials, only hashes are kept."""

import hashlib
import json
import secrets
import sqlite3
from collections import Counter
from typing import NamedTuple

from sandbox.server.player import Player

SCHEMA = """
PRAGMA journal_mode = WAL;
PRAGMA synchronous = OFF;
CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, otp TEXT, deletion_due TEXT);
CREATE TABLE IF NOT EXISTS sign_ins (
    id INTEGER PRIMARY KEY, provider INTEGER, subject TEXT, account INTEGER, UNIQUE (provider, subject));
CREATE TABLE IF NOT EXISTS sessions (cookie TEXT PRIMARY KEY, sign_in INTEGER);
CREATE TABLE IF NOT EXISTS link_codes (code TEXT PRIMARY KEY, account INTEGER, expires TEXT);
CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY, account INTEGER UNIQUE, nickname TEXT UNIQUE COLLATE NOCASE, record TEXT, notes TEXT);
CREATE TABLE IF NOT EXISTS shared (name TEXT PRIMARY KEY, value TEXT);
"""


class SignIn(NamedTuple):
    """One way into an account: a provider and its id of the user."""

    id: int
    account: int


def _hash(secret):
    return hashlib.sha256(secret.encode(errors="replace")).hexdigest()


class Store:
    def __init__(self, folder):
        folder.mkdir(parents=True, exist_ok=True)
        self._db = sqlite3.connect(folder / "server.sqlite", isolation_level=None)
        self._db.executescript(SCHEMA)
        self._saves = Counter()

    def _run(self, statement, *values):
        return self._db.execute(statement, values)

    def _value(self, query, *values):
        row = self._run(query, *values).fetchone()
        return row and row[0]

    # Accounts

    def find_sign_in(self, provider, subject):
        query = "SELECT id, account FROM sign_ins WHERE provider = ? AND subject = ?"
        row = self._run(query, provider, _hash(subject)).fetchone()
        return row and SignIn(*row)

    def accounts_of(self, subject):
        return [account for (account,) in self._run("SELECT account FROM sign_ins WHERE subject = ?", _hash(subject))]

    def add_account(self):
        return self._run("INSERT INTO accounts DEFAULT VALUES").lastrowid

    def add_sign_in(self, provider, subject, account):
        statement = "INSERT INTO sign_ins (provider, subject, account) VALUES (?, ?, ?)"
        return SignIn(self._run(statement, provider, _hash(subject), account).lastrowid, account)

    def move_sign_in(self, sign_in, account):
        self._run("UPDATE sign_ins SET account = ? WHERE id = ?", account, sign_in.id)

    def deletion_due(self, account):
        return self._value("SELECT deletion_due FROM accounts WHERE id = ?", account)

    def set_deletion_due(self, account, due):
        self._run("UPDATE accounts SET deletion_due = ? WHERE id = ?", due, account)

    def delete_account(self, account):
        self._run("DELETE FROM sessions WHERE sign_in IN (SELECT id FROM sign_ins WHERE account = ?)", account)
        for table in ("sign_ins", "link_codes", "players"):
            self._run(f"DELETE FROM {table} WHERE account = ?", account)

    # Credentials

    def open_session(self, sign_in):
        """Gives a new cookie value. Earlier ones stay valid: each web client of the game holds its own."""
        cookie = secrets.token_hex(16)
        self._run("INSERT INTO sessions VALUES (?, ?)", _hash(cookie), sign_in.id)
        return cookie

    def find_session(self, cookie):
        query = "SELECT id, account FROM sessions JOIN sign_ins ON id = sign_in WHERE cookie = ?"
        row = self._run(query, _hash(cookie)).fetchone()
        return row and SignIn(*row)

    def issue_otp(self, account):
        otp = secrets.token_hex(16)
        self._run("UPDATE accounts SET otp = ? WHERE id = ?", _hash(otp), account)
        return otp

    def is_otp_of(self, player_id, otp):
        query = "SELECT otp FROM players JOIN accounts ON accounts.id = account WHERE players.id = ?"
        return self._value(query, player_id) == _hash(otp)

    def issue_link_code(self, account, expires, code=None):
        code = code or f"{secrets.randbelow(10**8):08}"
        self._run("DELETE FROM link_codes WHERE account = ?", account)
        self._run("INSERT OR REPLACE INTO link_codes VALUES (?, ?, ?)", _hash(code), account, expires)
        return code

    def find_link_code(self, code):
        """Gives (account, expiry), or None."""
        return self._run("SELECT account, expires FROM link_codes WHERE code = ?", _hash(code)).fetchone()

    def delete_link_code(self, code):
        self._run("DELETE FROM link_codes WHERE code = ?", _hash(code))

    # Players

    def player_of(self, account):
        return self._value("SELECT id FROM players WHERE account = ?", account)

    def newest_player(self):
        return self._value("SELECT max(id) FROM players")

    def is_nickname_taken(self, nickname):
        return self._value("SELECT id FROM players WHERE nickname = ?", nickname) is not None

    def add_player(self, account, player):
        player.record["dwPlayerID"] = self._run("INSERT INTO players (account) VALUES (?)", account).lastrowid
        self.save(player)

    def load(self, player_id):
        """Gives a copy of the player, or None. What is not saved is thereby undone."""
        row = self._run("SELECT record, notes FROM players WHERE id = ?", player_id).fetchone()
        player = row and Player(*map(json.loads, row))
        if player:
            # For the rules that must know whether a name is free, such as a rename.
            player.is_nickname_taken = self.is_nickname_taken
        return player

    def save(self, player):
        values = player.record["szNickName"], json.dumps(player.record), json.dumps(player.notes), player.id
        self._run("UPDATE players SET nickname = ?, record = ?, notes = ? WHERE id = ?", *values)
        self._saves[player.id] += 1

    def saves_of(self, player_id):
        """How often the player was saved since the server started: a copy loaded after the last save is current."""
        return self._saves[player_id]

    def current(self, player, saves):
        """The copy itself if nothing was saved since the saves counted, else the player as stored now."""
        return player if self._saves[player.id] == saves else self.load(player.id) or player

    # What all players share, such as the guilds: JSON values by name

    def shared(self, name):
        value = self._value("SELECT value FROM shared WHERE name = ?", name)
        return json.loads(value) if value else None

    def keep_shared(self, name, value):
        self._run("INSERT OR REPLACE INTO shared VALUES (?, ?)", name, json.dumps(value))
