"""Where the hero goes: zones and their monsters, dungeons, contests, guilds, the mine, quests, events and the shop."""
