"""What the control API and the game's web API have in common: JSON POSTs to /users/METHOD with a session cookie."""

import asyncio
import json
import traceback
from types import SimpleNamespace

from aiohttp import web

from sandbox.server.registry import Refusal, require
from sandbox.wire.errors import SUCCESS, ErrorCode

COOKIE = "connect.sid"


class Call:
    """One request, as its rule sees it."""

    def __init__(self, server, sign_in):
        self.server = server
        self.store = server.store
        self.sign_in = sign_in
        self.new_cookie = None

    @property
    def account(self):
        return self.sign_in.account

    def require_account(self, account):
        require(account == self.account, ErrorCode.ERROR_INVALID_USERID)

    def own_player(self, player_id):
        """Gives the caller's player, and refuses a request that names another. A rule that changes it saves it."""
        require(player_id == self.store.player_of(self.account), ErrorCode.ERROR_INVALID_USERID)
        return self.store.load(player_id)


class JsonApi:
    def __init__(self):
        self.routes = [web.post("/users/{method}", self._handle)]
        self._methods = {}

    def method(self, name, /, *, public=False, **keys):
        """Makes function(call, body) answer a method whose body has exactly these keys, in order, of these types.

        It gives the members of the reply as a dict, or nothing; "returncode" 1 is added. Only a public method may be
        called without a session.
        """

        def register(function):
            self._methods[name] = SimpleNamespace(function=function, public=public, keys=list(keys.items()))
            return function

        return register

    async def _handle(self, request):
        server, name = request.app["server"], request.match_info["method"]
        text = await request.text()
        try:
            body = json.loads(text) if text else {}
        except ValueError:
            body = text
        call = Call(server, server.store.find_session(request.cookies.get(COOKIE, "")))
        intercept = server.script.receive(name, body)
        if intercept.drop:
            request.transport.abort()
            return web.Response()
        if intercept.status is not None:
            response = web.Response(status=intercept.status, text=intercept.body)
        elif intercept.code is not None:
            response = web.json_response({"returncode": intercept.code} | intercept.fields)
        else:
            response = web.json_response(self._answer(name, call, body))
        if call.new_cookie:
            response.set_cookie(COOKIE, call.new_cookie, httponly=True)
        await asyncio.sleep(intercept.delay)
        return response

    def _answer(self, name, call, body):
        try:
            method = self._check(name, call, body)
            return {"returncode": SUCCESS} | (method.function(call, SimpleNamespace(**body)) or {})
        except Refusal as refusal:
            return {"returncode": refusal.code} | refusal.fields
        except Exception:
            call.server.script.report(f"the rule for {name} failed:\n{traceback.format_exc()}")
            return {"returncode": ErrorCode.ERROR_UPDATE_FAIL}

    def _check(self, name, call, body):
        def expect(condition, problem, code):
            if not condition:
                call.server.script.report(f"{name} {problem}")
                raise Refusal(code)

        method = self._methods.get(name)
        expect(method, "has no rule yet", ErrorCode.ERROR_DONT_USE_CONTENTS)
        keys = [(key, type(value)) for key, value in body.items()] if isinstance(body, dict) else None
        expect(keys == method.keys, f"is malformed: {keys} in place of {method.keys}", ErrorCode.ERROR_PACKET_PARSE)
        expect(method.public or call.sign_in, "came without a session", ErrorCode.ERROR_INVALID_USERID)
        return method
