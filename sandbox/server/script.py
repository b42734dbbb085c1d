"""What a test has told the server to do differently, and what the server has seen since it started."""

import logging
from dataclasses import dataclass, field


@dataclass
class Intercept:
    """Changes how the next requests of one name are answered."""

    request: str
    times: int = 1  # 0 is for ever.
    delay: float = 0  # Seconds by which the answer is held back, after the request took effect.
    drop: bool = False  # The request is ignored.
    code: int | None = None  # The request is refused with this code...
    fields: dict = field(default_factory=dict)  # ...and these further members.
    status: int | None = None  # An HTTP request is answered with this status...
    body: str = ""  # ...and this text.


@dataclass
class Script:
    preset: str = "new"
    nickname: str | None = None  # When set, an account without a player is given one, and is not asked for a name.
    link_code: str | None = None  # When set, the code for moving an account is this one and not a random one.
    offline: bool = False
    startup: str = "normal"
    archive: str = "normal"
    archive_pieces: int = 1  # The archive's body is sent in so many pieces...
    archive_seconds: float = 0  # ...spread over so long.
    latest_version: str = ""
    notices: list = field(default_factory=list)
    intercepts: list = field(default_factory=list)
    faults: object = None  # A faults.Faults, which troubles the requests that no intercept names.
    requests: list = field(default_factory=list)
    problems: list = field(default_factory=list)
    partner_failures: dict = field(default_factory=dict)  # Partner method -> how many of its next calls fail.

    KEPT_ENTRIES = 10_000

    def receive(self, name, body):
        """Notes a request and gives the intercept that applies to it; by default one that changes nothing."""
        logging.info("%s", name)
        self._keep(self.requests, {"name": name, "body": body})
        for intercept in self.intercepts:
            if intercept.request == name:
                intercept.times -= 1
                if intercept.times == 0:
                    self.intercepts.remove(intercept)
                return intercept
        return (self.faults and self.faults.intercept(name)) or Intercept(name)

    def report(self, problem):
        """Notes a mistake of the client or a gap in the server. It fails the test that runs this server."""
        logging.warning("%s", problem)
        self._keep(self.problems, problem)

    def _keep(self, entries, entry):
        entries.append(entry)
        del entries[: -self.KEPT_ENTRIES]
