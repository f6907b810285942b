#!/usr/bin/env python3
"""Writes assets/Scenes/Mission.xml: the mission map with its eight panels and a node per
mission at the positions of assets/Mission/map/path.xml. Rerun it when the path changes."""
import pathlib
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
PANEL_WIDTH = 1280
# The node under focus stands this far from the left edge of the map's window.
FOCUS_FROM_LEFT = 240
# Last mission of each panel.
PANEL_LAST = [15, 30, 47, 56, 66, 80, 86, 100]


def panel_of(mission):
    for index, last in enumerate(PANEL_LAST):
        if mission <= last:
            return index
    return len(PANEL_LAST) - 1


def main():
    nodes = ET.parse(ROOT / "assets/Mission/map/path.xml").getroot()
    positions = {int(n.get("mission")): (float(n.get("x")), float(n.get("y"))) for n in nodes.iter("Node")}
    missing = [m for m in range(1, 101) if m not in positions]
    if missing:
        raise SystemExit(f"path.xml lacks missions {missing}")
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           "<!-- The mission map. Made by tools/scenes/make_mission_scene.py from assets/Mission/map/path.xml. -->",
           "<Scene>", '  <Node name="UI Root">', '    <Node name="Mission">', "      <MissionControl/>",
           '      <Node name="ScrollPanel">',
           '        <Panel clip="true" clipWidth="1280" clipHeight="720"/>',
           '        <ScrollView movement="horizontal"/>',
           f'        <Node name="MapBuilder" x="{-PANEL_WIDTH // 2}">',
           "          <DataMissionControlNew/>"]
    for index in range(len(PANEL_LAST)):
        centre = index * PANEL_WIDTH + PANEL_WIDTH // 2
        out += [f'          <Node name="Background{index + 1}" x="{centre}">',
                f'            <Sprite image="Mission/map/bg{index + 1}" width="{PANEL_WIDTH}" height="720" depth="-1"/>',
                "            <BackgroundMission/>",
                # Node positions below are map x minus the focus offset, so that a node's own x is
                # where the map must scroll to bring it into view.
                f'            <Node name="MissionItem" x="{-centre + FOCUS_FROM_LEFT}">']
        for mission in range(1, 101):
            if panel_of(mission) != index:
                continue
            x, y = positions[mission]
            out.append(f'              <Instance template="Mission/ItemMission" name="{mission}" x="{x - FOCUS_FROM_LEFT:g}" y="{y:g}"/>')
        out += ["            </Node>", "          </Node>"]
    out += ["        </Node>", "      </Node>"]
    out += HEADER
    out += DIALOGS
    out += ["    </Node>", "  </Node>",
            '  <Instance template="Common/AudioControl"/>',
            '  <Instance template="Common/LoadingScene"/>',
            "</Scene>", ""]
    (ROOT / "assets/Scenes/Mission.xml").write_text("\n".join(out), encoding="utf-8")


HEADER = """      <Node name="Button" y="312">
        <Panel depth="10"/>
        <Node name="Life" x="-460">
          <Sprite image="Common/ui/header_slot" width="220" height="64"/>
          <Node name="Icon" x="-96">
            <Sprite image="Common/icons/heart" width="84" height="84"/>
            <Node name="Count" y="2">
              <Label font="Baloo2-ExtraBold" size="32" color="#ffffff" outline="3" outlineColor="#a3162e"/>
            </Node>
          </Node>
          <Node name="Time" x="20" y="2">
            <Label font="Baloo2-ExtraBold" size="32" color="#ffffff" outline="2" outlineColor="#1e2a3a"/>
          </Node>
          <Node name="Add" x="104">
            <Sprite image="Common/icons/plus" width="52" height="52"/>
            <Button onClick="MissionControl.AddHeartButton"/>
          </Node>
        </Node>
        <Node name="Diamond" x="-170">
          <Sprite image="Common/ui/header_slot" width="220" height="64"/>
          <Node name="Icon" x="-86">
            <Sprite image="Common/icons/diamond" width="76" height="76"/>
          </Node>
          <Node name="Count" x="8" y="2">
            <Label font="Baloo2-ExtraBold" size="34" color="#ffffff" outline="2" outlineColor="#1e2a3a"/>
          </Node>
          <Node name="Add" x="104">
            <Sprite image="Common/icons/plus" width="52" height="52"/>
            <Button onClick="MissionControl.AddDiamondButton"/>
          </Node>
        </Node>
        <Node name="ButtonSpecialGift" x="135">
          <Sprite image="Common/ui/button_orange" width="96" height="84"/>
          <Button onClick="MissionControl.ButtonSpecialGift"/>
          <Node name="Icon" y="4">
            <Sprite image="Mission/ui/weekend_gift" width="60" height="60"/>
          </Node>
        </Node>
        <Node name="ButtonDailyGift" x="245">
          <Sprite image="Common/ui/button_orange" width="96" height="84"/>
          <Button onClick="MissionControl.ButtonDailyGift"/>
          <Node name="Icon" y="4">
            <Sprite image="Common/icons/gift" width="60" height="60"/>
          </Node>
        </Node>
        <Node name="ButtonAchievement" x="355">
          <Sprite image="Common/ui/button_blue" width="96" height="84"/>
          <Button onClick="MissionControl.ButtonAchievement"/>
          <Node name="Icon" y="4">
            <Sprite image="Common/icons/trophy" width="60" height="60"/>
          </Node>
          <Node name="Count" x="36" y="30" active="false">
            <Sprite image="Mission/ui/badge" width="40" height="40"/>
            <Node name="Label" y="1">
              <Label font="Baloo2-ExtraBold" size="24" color="#ffffff"/>
            </Node>
          </Node>
        </Node>
        <Node name="ButtonSetting" x="465">
          <Sprite image="Common/ui/button_blue" width="96" height="84"/>
          <Button onClick="MissionControl.SettingButton"/>
          <Node name="Icon" y="4">
            <Sprite image="Common/icons/gear" width="60" height="60"/>
          </Node>
        </Node>
        <Node name="ButtonLogin" x="355" y="-100">
          <Sprite image="Common/ui/button_green" width="300" height="84"/>
          <Button onClick="MissionControl.ShowLoginDialog"/>
          <Node name="Label" y="4">
            <Label font="Baloo2-ExtraBold" size="32" color="#ffffff" outline="3" outlineColor="#2f7a1f" maxWidth="250"/>
          </Node>
        </Node>
        <Node name="ButtonShowMessage" x="245" y="-100" active="false">
          <Sprite image="Common/ui/button_blue" width="96" height="84"/>
          <Button onClick="MissionControl.ShowMessageDialogButton"/>
          <Node name="Icon" y="4">
            <Sprite image="Mission/ui/inbox" width="60" height="60"/>
          </Node>
          <Node name="Texture" x="36" y="30" active="false">
            <Sprite image="Mission/ui/badge" width="40" height="40"/>
            <Node name="CountMessage" y="1">
              <Label font="Baloo2-ExtraBold" size="24" color="#ffffff"/>
            </Node>
          </Node>
        </Node>
        <Node name="ButtonInviteFriend" x="355" y="-100" active="false">
          <Sprite image="Common/ui/button_blue" width="96" height="84"/>
          <Button onClick="MissionControl.ShowInviteFriends"/>
          <Node name="Icon" y="4">
            <Sprite image="Mission/ui/invite" width="60" height="60"/>
          </Node>
        </Node>
        <Node name="ButtonHelpFriend" x="465" y="-100" active="false">
          <Sprite image="Common/ui/button_blue" width="96" height="84"/>
          <Button onClick="MissionControl.ShowHelpFriends"/>
          <Node name="Icon" y="4">
            <Sprite image="Mission/ui/send_heart" width="60" height="60"/>
          </Node>
        </Node>
        <Node name="ButtonEvent" x="575" y="-100">
          <Sprite image="Common/ui/button_orange" width="96" height="84"/>
          <Button onClick="MissionControl.ButtonEvent"/>
          <Node name="Icon" y="4">
            <Sprite image="Mission/ui/friends" width="64" height="64"/>
          </Node>
          <Node name="Count" x="36" y="30" active="false">
            <Sprite image="Mission/ui/badge" width="40" height="40"/>
            <Node name="Label" y="1">
              <Label text="!" font="Baloo2-ExtraBold" size="24" color="#ffffff"/>
            </Node>
          </Node>
        </Node>
        <Node name="Home" x="575">
          <Sprite image="Common/ui/button_blue" width="96" height="84"/>
          <Button onClick="MissionControl.HomeButton"/>
          <Node name="Icon" y="4">
            <Sprite image="Common/icons/home" width="60" height="60"/>
          </Node>
        </Node>
      </Node>""".split("\n")

# The map's dialogs; the scene holds one of each, closed.
DIALOGS = ['      <Node name="Dialog">'] + [
    f'        <Instance template="Mission/{name}"/>'
    for name in ("DialogMission", "DialogShop", "DialogRefill", "DialogDailyGift", "DialogSpecialGift",
                 "DialogAchievement", "DialogSetting", "DialogInfo", "DialogHelp", "DialogLogin", "DialogMessage",
                 "DialogSelectFriend", "DialogEventFriend")] + ["      </Node>"]

if __name__ == "__main__":
    main()
