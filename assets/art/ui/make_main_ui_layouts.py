#!/usr/bin/env python3
"""Writes the layouts of the main UI and its dialogs in every language, and
the tutorial pages: one tree per layout, filled with the texts of each
language, so the node names can never drift apart between languages.

usage: make_main_ui_layouts.py --list       prints the data names of the files
       make_main_ui_layouts.py OUT_DIR      writes them below OUT_DIR

Per language (cs/<lang>/): main_ui_layer.csb (the tab bar), kedama_board_layer.csb
(the balance over a menu), main_sns_layer.csb (the share buttons),
boost_banner1_layer.csb and boost_sns_layer.csb (the two boost offers),
simple_tutorial_layer.csb, new_goods_make_finish_layer.csb and
review_dialog_layer.csb; setting/<lang>/tutorial_param.xml with the five
tutorial pages. Common: cs/common/dialog_bg_layer.csb.

Coordinates are design units of the 720 x 1280 screen, origin bottom left.
The banner advertisement takes the top 100 units and the room's counter
board the next 110; the tab bar lies along the bottom 156.
"""
import os
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgkit import run  # noqa: E402

LANGUAGES = ("ja", "en", "zh-Hans")
INK = "#4A3A34"
DARK_WOOD = "#8A5A3B"
# Coral text deep enough to read on the cream panel (5:1); the coral
# buttons and marks carry ink words (4.7:1), as white on coral would not.
DEEP_CORAL = "#B5452B"

# ---------------------------------------------------------------- texts, written for each language
TEXTS = {
    "en": {
        "home": "Home", "cats": "Cats", "goods": "Goods", "memo": "Notebook", "new": "NEW",
        "hairballs": "hairballs", "boost_seconds": "%s s left",
        "offer": "Double hairballs\nfor 30 seconds!",
        "share_offer": "Share and get\na 30-second boost!",
        "ok": "OK",
        "away_title": "Welcome back!", "away_time": "You were away for %s.",
        "away_hairballs": "Meanwhile your cats shed %s hairballs.",
        "away_worth": "That makes %s in all, waiting on the floor.", "away_close": "Sweep them up",
        "made_title": "All done!",
        "made_message": "Your new goods are ready.",
        "review_message": "Enjoying Velune?\nA quick rating would\nreally make our day.",
        "review_yes": "Rate it", "review_again": "Maybe later", "review_no": "No thanks",
        "tutorial": [
            "Tap your cat and hairballs\nwill tumble out. Give it a pat!",
            "Swipe across the floor to\nsweep up the hairballs.\nThey fly into your basket.",
            "You have enough hairballs to\nlevel up your cat! Open Cats:\neach level makes every tap\nworth more.",
            "Your cat needs a little rest.\nTap hairballs come back over\ntime - for now, sweep up\nwhat is on the floor.",
            "Your first goods are ready!\nGoods make the room cosier\nand help your cats bring\nin more hairballs.",
        ],
    },
    "ja": {
        "home": "ホーム", "cats": "ねこ", "goods": "グッズ", "memo": "メモ帳", "new": "NEW",
        "hairballs": "けだま", "boost_seconds": "のこり%s秒",
        "offer": "30秒間\nけだまが2倍！",
        "share_offer": "シェアすると\n30秒ブースト！",
        "ok": "OK",
        "away_title": "おかえりなさい！", "away_time": "%sのおるすばんだったね。",
        "away_hairballs": "そのあいだに、ねこたちが\n毛玉を%s個落としたよ。",
        "away_worth": "あわせて%sけだま分。\n床で待っているよ。", "away_close": "集めにいく",
        "made_title": "できあがり！",
        "made_message": "新しいグッズが完成したよ。",
        "review_message": "ヴェルーンを楽しんで\nもらえていますか？\nよかったらレビューで\n応援してください。",
        "review_yes": "レビューする", "review_again": "あとで", "review_no": "しない",
        "tutorial": [
            "ねこをタップすると\nけだまが出てくるよ。\nなでてあげてね！",
            "床をなぞって\nけだまを集めよう。\n集めたけだまはカゴに入るよ。",
            "けだまが貯まったね！\n「ねこ」でレベルを上げると\nタップで出るけだまが増えるよ。",
            "ねこはひと休み中。\nタップのけだまは時間がたつと\nもどってくるよ。それまでは\n床のけだまを集めよう。",
            "はじめてのグッズができたよ！\nグッズを置くとお部屋が\nにぎやかになって、\nけだまもたくさん集まるよ。",
        ],
    },
    "zh-Hans": {
        "home": "主页", "cats": "猫咪", "goods": "物品", "memo": "笔记本", "new": "新",
        "hairballs": "毛球", "boost_seconds": "还剩%s秒",
        "offer": "30秒内\n毛球翻倍！",
        "share_offer": "分享一下\n加速30秒！",
        "ok": "知道了",
        "away_title": "欢迎回来！", "away_time": "你离开了%s。",
        "away_hairballs": "这段时间，猫咪们掉了%s个毛球。",
        "away_worth": "一共值%s，都在地板上等你扫呢。", "away_close": "去扫毛球",
        "made_title": "做好啦！",
        "made_message": "新的物品完成了。",
        "review_message": "喜欢《薇露恩》吗？\n给我们打个分吧，\n这对我们很重要！",
        "review_yes": "去评分", "review_again": "以后再说", "review_no": "不用了",
        "tutorial": [
            "点一点猫咪，\n就会掉出毛球哦。\n多摸摸它吧！",
            "手指在地板上滑过，\n就能把毛球扫起来，\n它们会飞进篮子里。",
            "毛球攒够啦！\n去“猫咪”里给它升级，\n每次点击能得到更多毛球。",
            "猫咪累了，要歇一会儿。\n过一阵子点击又能掉毛球，\n先把地上的毛球收起来吧。",
            "第一件物品做好啦！\n物品让房间更温馨，\n还能让猫咪产出更多毛球。",
        ],
    },
}

TUTORIAL_PAGES = ("tap the cat", "sweep", "level up", "the empty stock", "the first goods")


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def caption(name, text, x, y, size=26, colour=INK, indent="    ", extra=""):
    return f"{indent}text {name} string={quoted(text)} fontSize={size} textColor={colour} position={x},{y}{extra}\n"


def image_button(name, picture, x, y, indent="  ", disabled=None):
    d = f" disabled=image/ui/{disabled}.png" if disabled else ""
    return (f"{indent}button {name} normal=image/ui/{picture}.png pressed=image/ui/{picture}_pressed.png{d} "
            f"position={x},{y}\n")


# ---------------------------------------------------------------- layouts
def main_ui_layer(t):
    out = ["# The tab bar along the bottom: home, cats, goods and the game menu. The\n"
           "# selected tab shows its disabled picture (coral), lifted and enlarged by the game.\n",
           "node main_ui_layer\n",
           "  sprite tab_bar image=image/ui/main/tab_bar.png position=360,76\n"]
    tabs = (("button_home", "home", "home", None), ("button_cat", "cat", "cats", "new_icon_cat"),
            ("button_item", "item", "goods", "new_icon_item"), ("button_memo", "memo", "memo", None))
    for i, (name, picture, text, mark) in enumerate(tabs):
        out.append(image_button(name, f"main/tab_{picture}", 90 + 180 * i, 76, disabled=f"main/tab_{picture}_selected"))
        out.append(caption(f"text_{text}", t[text], 75, 28, 24))
        if mark:
            out.append(f"    sprite {mark} image=image/ui/main/new_mark.png position=128,116\n")
            out.append(caption("text_new", t["new"], 32, 22, 18, INK, indent="      "))
    return "".join(out)


def kedama_board_layer(t):
    return ("# The balance over the cat and goods menus, where the room's own board is.\n"
            "node kedama_board_layer\n"
            "  sprite board image=image/room/board/board.png position=360,1130\n"
            "  sprite basket image=image/room/board/basket.png position=190,1134\n"
            "  text text_count_num string=0 fontSize=46 textColor=#4A3A34 letterSpacing=2 position=408,1150\n" +
            caption("caption", t["hairballs"], 560, 1108, 22, DARK_WOOD, indent="  ", extra=" anchor=1,0.5"))


def main_sns_layer(t):
    return ("# The two share buttons, beside the room's counter board.\n"
            "node main_sns_layer\n" +
            image_button("button_twitter", "main/share_twitter", 655, 1130) +
            image_button("button_facebook", "main/share_facebook", 655, 1030))


def boost_banner1_layer(t):
    return ("# The boost offer: a balloon over the boost button, above the tab bar. The\n"
            "# balloon blinks while the offer runs out.\n"
            "node boost_banner1_layer\n"
            "  node hukidashi_root position=35,300\n"
            "    sprite balloon image=image/ui/main/balloon_boost.png anchor=0,0\n" +
            caption("text_offer", t["offer"], 165, 74, 26) +
            image_button("button_boost", "main/boost", 95, 230))


def boost_sns_layer(t):
    return ("# The share boost offer, pointing at the share buttons.\n"
            "node boost_sns_layer\n"
            "  sprite balloon image=image/ui/main/balloon_share.png position=455,1000\n" +
            caption("text_share_offer", t["share_offer"], 440, 1000, 24, indent="  "))


def tap_stock_gauge_layer(t):
    out = ["# The tap stock near the cat: a pip for each refill of the stock; during a\n"
           "# boost the gold bar and the seconds it has left (text_boost_seconds fills the\n"
           "# number into its words).\n",
           "node tap_stock_gauge_layer\n",
           "  node gauge position=360,722\n",
           "    sprite frame image=image/ui/main/gauge_frame.png position=0,0\n"]
    for i in range(10):
        out.append(f"    sprite pip_{i + 1} image=image/ui/main/gauge_pip.png position={-73 + 16 * i},0\n")
    out += ["    sprite boost_bar image=image/ui/main/gauge_boost.png position=0,0\n",
            "    sprite boost_seconds_tag image=image/ui/main/gauge_seconds.png position=0,-44\n",
            caption("text_boost_seconds", t["boost_seconds"], 85, 22, 24, INK, indent="      ",
                    extra=" letterSpacing=1")]
    return "".join(out)


def dialog_bg_layer():
    return ("# The darkened room behind a run of dialogs.\n"
            "node dialog_bg_layer\n"
            "  layer shade color=#2A201C opacity=160\n")


def panel():
    return "  sprite panel image=image/ui/dialog/panel.png position=360,660\n"


def wide_button(name, look, x, y, text_name, text, colour):
    return image_button(name, f"dialog/button_{look}", x, y) + caption(text_name, text, 160, 54, 30, colour)


def simple_tutorial_layer(t):
    return ("# A tutorial page: its picture and text come from tutorial_param.xml.\n"
            "node simple_tutorial_layer\n" + panel() +
            "  sprite image image=image/ui/tutorial/tutorial_01.png position=360,870\n" +
            caption("text", t["tutorial"][0], 360, 570, 28, indent="  ", extra=" area=540,0") +
            wide_button("button_back", "main", 360, 330, "text_back", t["ok"], INK))


def new_goods_make_finish_layer(t):
    return ("# The notice of goods made for the first time; the picture and the name are the goods'.\n"
            "node new_goods_make_finish_layer\n" + panel() +
            caption("text_title", t["made_title"], 360, 1010, 44, DEEP_CORAL, indent="  ") +
            "  sprite image image=image/ui/dialog/goods_made.png position=360,790\n" +
            caption("text_goods_name", "", 360, 600, 36, indent="  ") +
            caption("text_message", t["made_message"], 360, 520, 30, indent="  ", extra=" area=540,0") +
            wide_button("button_back", "main", 360, 330, "text_back", t["ok"], INK))


def away_card_layer(t):
    return ("# The card on coming back after a while: how long, and what the cats shed\n"
            "# meanwhile (each text fills its number into its words).\n"
            "node away_card_layer\n" + panel() +
            caption("text_title", t["away_title"], 360, 1010, 44, DEEP_CORAL, indent="  ") +
            "  sprite image image=image/ui/dialog/review_cat.png position=360,820\n" +
            caption("text_away_time", t["away_time"], 360, 650, 30, indent="  ", extra=" area=540,0") +
            caption("text_away_hairballs", t["away_hairballs"], 360, 565, 28, indent="  ", extra=" area=540,0") +
            caption("text_away_worth", t["away_worth"], 360, 460, 28, indent="  ", extra=" area=540,0") +
            wide_button("button_back", "main", 360, 330, "text_back", t["away_close"], INK))


def review_dialog_layer(t):
    return ("# The rating prompt: yes, later, no.\n"
            "node review_dialog_layer\n" + panel() +
            "  sprite picture image=image/ui/dialog/review_cat.png position=360,935\n" +
            caption("text_message", t["review_message"], 360, 740, 30, indent="  ", extra=" area=540,0") +
            wide_button("button_yes", "main", 360, 560, "text_yes", t["review_yes"], INK) +
            wide_button("button_again", "sub", 360, 440, "text_again", t["review_again"], INK) +
            wide_button("button_no", "sub", 360, 320, "text_no", t["review_no"], INK))


def tutorial_param(t):
    records = []
    for index, (name, msg) in enumerate(zip(TUTORIAL_PAGES, t["tutorial"])):
        records.append(f"    <filter>\n        <index>{index}</index>\n        <name>{escape(name)}</name>\n"
                       f"        <iconFileName>image/ui/tutorial/tutorial_{index + 1:02d}.png</iconFileName>\n"
                       f"        <msg>{escape(msg)}</msg>\n    </filter>\n")
    return '<?xml version="1.0" encoding="UTF-8"?>\n<tutorial>\n' + "".join(records) + "</tutorial>\n"


PER_LANGUAGE = {
    "main_ui_layer.csb": main_ui_layer,
    "kedama_board_layer.csb": kedama_board_layer,
    "main_sns_layer.csb": main_sns_layer,
    "boost_banner1_layer.csb": boost_banner1_layer,
    "boost_sns_layer.csb": boost_sns_layer,
    "tap_stock_gauge_layer.csb": tap_stock_gauge_layer,
    "simple_tutorial_layer.csb": simple_tutorial_layer,
    "new_goods_make_finish_layer.csb": new_goods_make_finish_layer,
    "review_dialog_layer.csb": review_dialog_layer,
    "away_card_layer.csb": away_card_layer,
}


def files():
    out = {"cs/common/dialog_bg_layer.csb": dialog_bg_layer()}
    for lang in LANGUAGES:
        for name, make in PER_LANGUAGE.items():
            out[f"cs/{lang}/{name}"] = make(TEXTS[lang])
        out[f"setting/{lang}/tutorial_param.xml"] = tutorial_param(TEXTS[lang])
    return out


if __name__ == "__main__":
    sys.exit(run(__doc__, files))
