"""The layouts of the game menu, the record sheet, the diary, one story page
and the story announcement, one copy per language: the node tree is the
same in all three, the words are each language's own (WORDS)."""

INK = "#4A3A34"
WOOD = "#8A5A3B"
# Coral deep enough to read on the cream page (5:1).
CORAL = "#B5452B"
BUTTON = "image/ui/common/button_small.png"

WORDS = {
    "ja": dict(
        memo="メモ帳", bgm="BGM", se="効果音", notify="おしらせ", reduced_motion="動きをひかえめに", on="ON", off="OFF",
        volume="音量 %s%%",
        record="きろく", diary="にっき", howto="あそびかた", review="レビューする", rearrange="もようがえ",
        license="ライセンス", banner="もうひとつのゲーム「Quillfen」", banner_sub="羽ペンでつづる小さな物語",
        record_title="きろく", started="はじめた日", year="年", month="月", day="日", played="あそんだ日数",
        days="日目", cats="であったねこ", stories="にっき", taps="タップした回数", tap_made="タップで出た毛玉",
        total="これまでに出た毛玉", best_1="いちどに持っていた", best_2="毛玉の最多記録", per_tap_1="1回のタップで",
        per_tap_2="出る毛玉", per_auto_1="自動で1回に", per_auto_2="出る毛玉", back="もどる",
        diary_title="にっき", unlock_title="にっきが増えました", close="とじる", story_size=26),
    "en": dict(
        memo="Notebook", bgm="Music", se="Sounds", notify="Reminders", reduced_motion="Reduce motion", on="ON", off="OFF",
        volume="Volume %s%%",
        record="Records", diary="Diary", howto="How to play", review="Rate the game", rearrange="Rearrange",
        license="Licences", banner="Our other game: Quillfen", banner_sub="Little stories, written with a quill",
        record_title="Records", started="Playing since", year="/", month="/", day="", played="Days played",
        days="", cats="Cats met", stories="Diary pages", taps="Taps", tap_made="Hairballs from taps",
        total="Hairballs in all", best_1="Most hairballs", best_2="held at once", per_tap_1="Hairballs",
        per_tap_2="per tap", per_auto_1="Hairballs per", per_auto_2="automatic shedding", back="Back",
        diary_title="Diary", unlock_title="A new diary page", close="Close", story_size=25),
    "zh-Hans": dict(
        memo="笔记本", bgm="音乐", se="音效", notify="提醒", reduced_motion="减弱动态效果", on="开", off="关",
        volume="音量 %s%%",
        record="记录", diary="日记", howto="玩法说明", review="去评分", rearrange="布置房间",
        license="许可信息", banner="我们的另一款游戏《Quillfen》", banner_sub="用羽毛笔写下的小故事",
        record_title="记录", started="开始的日子", year="年", month="月", day="日", played="陪伴的天数",
        days="天", cats="遇见的猫", stories="日记", taps="点击次数", tap_made="点击产生的毛球",
        total="累计产生的毛球", best_1="一次持有的", best_2="毛球最高纪录", per_tap_1="每次点击",
        per_tap_2="产生的毛球", per_auto_1="每次自动", per_auto_2="产生的毛球", back="返回",
        diary_title="日记", unlock_title="日记新添了一页", close="关闭", story_size=26),
}


def q(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def menu_layer(w):
    out = ["# The game menu: four switches (music and sounds with their volume sliders, reminders, reduced motion),",
           "# six screens, the banner, the version.",
           "node menu_layer size=720,1280",
           "  sprite page image=image/ui/menu/notebook.png position=360,700",
           f"  text title string={q(w['memo'])} fontSize=40 textColor={INK} position=330,1130",
           "  node switches"]
    for row, key in enumerate(("bgm", "se", "notify", "reduced_motion")):
        y = 1030 - row * 84
        out += [f"    text caption_{key} string={q(w[key])} fontSize=32 textColor={INK} anchor=0,0.5 position=80,{y}",
                f"    text text_{key}_on string={q(w['on'])} fontSize=28 textColor={CORAL} anchor=1,0.5 position=470,{y}",
                f"    text text_{key}_off string={q(w['off'])} fontSize=28 textColor={WOOD} anchor=1,0.5 position=470,{y}",
                f"    button button_{key}_on normal=image/ui/menu/switch_on.png position=570,{y}",
                f"    button button_{key}_off normal=image/ui/menu/switch_off.png position=570,{y}"]
        if key in ("bgm", "se"):
            # The volume slider between the caption and the switch, its percentage under the knob's track.
            out += [f"    node slider_{key} position=300,{y}",
                    f"    text text_{key}_volume string={q(w['volume'])} fontSize=20 textColor={WOOD} position=300,{y - 34}"]
    out.append("  node screens")
    for i, key in enumerate(("record", "diary", "howto", "rearrange", "license", "review")):
        x = 200 if i % 2 == 0 else 520
        y = 680 - (i // 2) * 124
        size = 28 if len(w[key]) < 12 else 24
        out.append(f"    button button_{key} normal=image/ui/menu/button_wide.png position={x},{y} "
                   f"title={q(w[key])} titleSize={size} titleColor={INK}")
    out += ["  button button_banner normal=image/ui/menu/banner.png position=360,305",
            f"    text caption string={q(w['banner'])} fontSize=24 textColor={INK} anchor=0,0.5 position=170,82",
            f"    text caption_sub string={q(w['banner_sub'])} fontSize=20 textColor={INK} anchor=0,0.5 position=170,42",
            f"  text text_version string=\"Ver. \" fontSize=22 textColor={WOOD} anchor=1,0.5 position=660,225"]
    return "\n".join(out) + "\n"


def record_layer(w):
    out = ["# The record sheet, scrolling inside the sheet.",
           "node record_layer size=720,1280",
           "  layer shade color=#000000 opacity=110",
           "  sprite sheet image=image/ui/common/sheet.png position=360,620",
           f"  text text_title string={q(w['record_title'])} fontSize=40 textColor={INK} position=360,1110",
           "  listview listview position=50,200 size=620,860 bounce=true",
           "    panel panel_base size=620,1640",
           "      panel panel_top position=0,1400 size=620,240"]
    date_y, days_y = 160, 50
    out += [f"        text text_caption_1 string={q(w['started'])} fontSize=28 textColor={WOOD} anchor=0,0.5 position=20,210",
            f"        text text_value_1_y string=2026 fontSize=40 letterSpacing=2 textColor={INK} anchor=1,0.5 position=300,{date_y}",
            f"        text unit_year string={q(w['year'])} fontSize=26 textColor={WOOD} anchor=0,0.5 position=304,{date_y}",
            f"        text text_value_1_m string=01 fontSize=40 letterSpacing=2 textColor={INK} anchor=1,0.5 position=400,{date_y}",
            f"        text unit_month string={q(w['month'])} fontSize=26 textColor={WOOD} anchor=0,0.5 position=404,{date_y}",
            f"        text text_value_1_d string=01 fontSize=40 letterSpacing=2 textColor={INK} anchor=1,0.5 position=500,{date_y}",
            f"        text unit_day string={q(w['day'])} fontSize=26 textColor={WOOD} anchor=0,0.5 position=504,{date_y}",
            f"        text text_caption_2 string={q(w['played'])} fontSize=28 textColor={WOOD} anchor=0,0.5 position=20,100",
            f"        text text_value_2 string=1 fontSize=40 letterSpacing=2 textColor={INK} anchor=1,0.5 position=500,{days_y}",
            f"        text unit_days string={q(w['days'])} fontSize=26 textColor={WOOD} anchor=0,0.5 position=506,{days_y}",
            "      panel panel_icon position=0,680 size=620,720",
            f"        text text_caption_3 string={q(w['cats'])} fontSize=28 textColor={WOOD} anchor=0,0.5 position=20,690"]
    for group, (prefix, top) in enumerate((("cat_icon_", 620), ("story_icon_", 270))):
        for i in range(15):
            x = 70 + (i % 5) * 120
            y = top - (i // 5) * 100
            out.append(f"        imageview {prefix}{i + 1} image=image/ui/record/icon_unknown.png position={x},{y}")
        if group == 0:
            out.append(f"        text text_caption_4 string={q(w['stories'])} fontSize=28 textColor={WOOD} "
                       "anchor=0,0.5 position=20,340")
    out.append("      panel panel_bottom position=0,0 size=620,680")
    rows = (("5", (w["taps"],)), ("6", (w["tap_made"],)), ("7", (w["total"],)),
            ("8", (w["best_1"], w["best_2"])), ("9", (w["per_tap_1"], w["per_tap_2"])),
            ("10", (w["per_auto_1"], w["per_auto_2"])))
    y = 680
    for number, captions in rows:
        names = [f"text_caption_{number}"] if len(captions) == 1 else [f"text_caption_{number}_1",
                                                                       f"text_caption_{number}_2"]
        for name, caption in zip(names, captions):
            y -= 32
            out.append(f"        text {name} string={q(caption)} fontSize=26 textColor={WOOD} anchor=0,0.5 position=20,{y}")
        y -= 42
        out.append(f"        text text_value_{number} string=0 fontSize=34 letterSpacing=1 textColor={INK} anchor=1,0.5 position=600,{y}")
        y -= 20
    out += [f"  button button_back normal={BUTTON} position=160,130 title={q(w['back'])} titleSize=28 titleColor={INK}",
            "  button button_twitter normal=image/ui/record/share_twitter.png position=470,130",
            "  button button_facebook normal=image/ui/record/share_facebook.png position=590,130"]
    return "\n".join(out) + "\n"


def story_layer(w):
    return "\n".join([
        "# The diary: one page per open story, turned by drag or by the arrows.",
        "node story_layer size=720,1280",
        "  layer shade color=#000000 opacity=110",
        "  sprite sheet image=image/ui/common/sheet.png position=360,620",
        f"  text title string={q(w['diary_title'])} fontSize=40 textColor={INK} position=360,1110",
        "  pageview pageview position=60,250 size=600,820",
        f"  text text_page_current string=1 fontSize=32 letterSpacing=1 textColor={INK} anchor=1,0.5 position=340,205",
        f"  text page_slash string=/ fontSize=32 textColor={WOOD} position=360,205",
        f"  text text_page_max string=1 fontSize=32 letterSpacing=1 textColor={INK} anchor=0,0.5 position=380,205",
        "  button button_arrow_left normal=image/ui/common/arrow_left.png position=150,205",
        "  button button_arrow_right normal=image/ui/common/arrow_right.png position=570,205",
        f"  button button_back normal={BUTTON} position=360,110 title={q(w['back'])} titleSize=28 titleColor={INK}",
    ]) + "\n"


def story_item_node(w):
    return "\n".join([
        "# One story page: the picture above, the text below (it scrolls when longer than its box,",
        "# whole lines at a time, with the cue more_below under it while more follows).",
        "node story_item_node",
        "  panel base_node size=600,820",
        "    imageview image image=image/ui/story/story_01.png position=300,640",
        f"    text text string=\"\" fontSize={w['story_size']} textColor={INK} align=left anchor=0.5,1 "
        "area=548,400 position=300,455",
        "    sprite more_below image=image/ui/story/more_below.png position=300,30",
    ]) + "\n"


def story_unlock_layer(w):
    return "\n".join([
        "# The announcement of a story that has just opened.",
        "node story_unlock_layer size=720,1280",
        "  layer shade color=#000000 opacity=110",
        "  sprite sheet image=image/ui/common/sheet.png position=360,620",
        f"  text title string={q(w['unlock_title'])} fontSize=38 textColor={CORAL} position=360,1110",
        "  node item_root_node position=60,230",
        f"  button button_back normal={BUTTON} position=360,120 title={q(w['close'])} titleSize=28 titleColor={INK}",
    ]) + "\n"


LAYOUTS = {
    "menu_layer.csb": menu_layer,
    "record_layer.csb": record_layer,
    "story_layer.csb": story_layer,
    "story_item_node.csb": story_item_node,
    "story_unlock_layer.csb": story_unlock_layer,
}


def layouts():
    return {f"cs/{lang}/{name}": make(words) for lang, words in WORDS.items() for name, make in LAYOUTS.items()}
