"""The local stand-in for the start-up host, the control server and one game server. See docs/protocol.md."""
