/*
 * Reads a layout's text line by line into a LayoutDocument in a single pass. Each line is split by
 * tokenize and handed on by its first word: node lines build the tree, with the indent and stack_
 * deciding the parent, until a timeline line switches the parser over to timeline statements for
 * the rest of the text. The first error is logged with its line and ends the parse with nothing.
 * Only the form is checked here; what properties, easings and track names mean is left to the code
 * that uses the document.
 */
#include "engine/layout/LayoutParser.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/TimelinePlayer.h"

#include <array>

namespace engine {

// Gives a pointer into properties, good only while that list is unchanged. Null means the key is
// absent, which differs from a key given with an empty value.
const std::string* LayoutNodeDesc::find(std::string_view key) const {
    for (const auto& p : properties) {
        if (p.key == key) return &p.value;
    }
    return nullptr;
}

// Gives for example: home.txt:12: node "title": missing font a.ttf. With an empty node name the
// node part is left out, as for errors that belong to no node.
std::string layoutError(std::string_view fileName, int line, std::string_view nodeName, std::string_view message) {
    std::string text = std::string(fileName) + ":" + std::to_string(line) + ": ";
    if (!nodeName.empty()) text += "node \"" + std::string(nodeName) + "\": ";
    return text + std::string(message);
}

namespace {

// The kinds a line may start with. A new kind must be added here, in the array's size and in
// LayoutBuilder::createOfKind; a size too large would leave empty entries that match an empty
// word.
constexpr std::array<std::string_view, 10> kNodeKinds = {"node",  "sprite",   "imageview", "text",  "button",
                                                         "panel", "listview", "pageview",  "layer", "include"};

// One word of a line. pair tells name= with an empty value apart from a bare name, as value is
// empty in both.
struct Token {
    std::string key;  // the word itself when there is no '='
    std::string value;
    bool pair = false;
};

// [SECTION] The words of a line

// Splits a line into words and key=value pairs; quotes keep blanks, '#' and
// '=' and understand \n \t \" \\. Stops at a '#' outside quotes.
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        // Tested only where a word starts, so a '#' inside a word is kept: a=#b gives the value
        // #b, while a=1 #b gives 1 and a comment.
        if (line[i] == '#') break;
        Token token;
        // Points at the part being filled: the key until the first '=' outside quotes, then the
        // value. Later '=' signs are plain characters, so a=b=c gives the key a and the value b=c.
        std::string* out = &token.key;
        while (i < line.size() && line[i] != ' ') {
            const char c = line[i];
            if (c == '=' && !token.pair) {
                token.pair = true;
                out = &token.value;
                ++i;
            } else if (c == '"') {
                ++i;
                bool closed = false;
                // Quotes may open in the middle of a word and add their text to it without ending
                // it: a="x y"z is one pair with the value x yz.
                while (i < line.size()) {
                    char q = line[i++];
                    if (q == '"') {
                        closed = true;
                        break;
                    }
                    if (q == '\\' && i < line.size()) {
                        const char e = line[i++];
                        q = e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    }
                    *out += q;
                }
                if (!closed) {
                    error = "unterminated string";
                    return false;
                }
            } else {
                *out += c;
                ++i;
            }
        }
        // A line such as =5 is refused here, so later code can rely on each pair having a key.
        if (token.pair && token.key.empty()) {
            error = "'=' without a property name";
            return false;
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

// [SECTION] Lines to nodes and timelines

bool isNodeKind(std::string_view word) {
    for (auto kind : kNodeKinds) {
        if (kind == word) return true;
    }
    return false;
}

// Good for one run only, since run moves the document out at the end. stack_ points into
// document_, so a Parser must not be copied or moved while it is parsing.
class Parser {
public:
    explicit Parser(std::string_view fileName) { document_.fileName = fileName; }

    std::optional<LayoutDocument> run(std::string_view text) {
        int lineNumber = 0;
        std::size_t start = 0;
        // The <= lets an empty text count as one line, and a text ending in a newline get one last
        // empty line. After the last line start is one past the size, which ends the loop.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            // Files with Windows line ends would otherwise carry a carriage return into the last
            // word of each line.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNumber;
            if (!parseLine(line, lineNumber)) return std::nullopt;
            start = end + 1;
        }
        if (!haveRoot_) {
            fail(lineNumber, "", "no root node");
            return std::nullopt;
        }
        // Has to wait for the last line, because a missing duration is worked out from all the
        // frames read.
        if (document_.timeline) finishTimeline();
        return std::move(document_);
    }

private:
    // Returns false so that callers can log and give up in one statement.
    bool fail(int line, std::string_view node, std::string_view message) {
        logError(layoutError(document_.fileName, line, node, message));
        return false;
    }

    bool parseLine(std::string_view line, int lineNumber) {
        std::size_t indent = 0;
        while (indent < line.size() && (line[indent] == ' ' || line[indent] == '\t')) {
            // A tab has no fixed width to compare with the spaces of other lines. This comes
            // before the words are split, so it holds for blank and comment lines too.
            if (line[indent] == '\t') return fail(lineNumber, "", "indent with spaces, not tabs");
            ++indent;
        }
        std::vector<Token> tokens;
        std::string error;
        if (!tokenize(line.substr(indent), tokens, error)) return fail(lineNumber, "", error);
        // Blank and comment lines leave stack_ alone, so they may have any indent without changing
        // who is whose parent.
        if (tokens.empty()) return true;
        if (tokens[0].pair) return fail(lineNumber, "", "a line starts with a keyword, not " + tokens[0].key + "=");
        const std::string& keyword = tokens[0].key;
        if (keyword == "timeline") return startTimeline(tokens, lineNumber, indent);
        // Once the timeline has begun node kinds are no longer looked at, so the whole tree must
        // come before it.
        if (document_.timeline) return parseTimelineLine(tokens, lineNumber);
        if (isNodeKind(keyword)) return addNode(tokens, lineNumber, indent);
        return fail(lineNumber, "", "unknown node kind \"" + keyword + "\"");
    }

    // Places a node by its indent. Entries of stack_ indented as much or more are dropped, and the
    // one left on top is the parent. With open nodes at 0, 2 and 4, a new line at 2 drops the 4
    // and the 2 and becomes a child of the node at 0.
    bool addNode(const std::vector<Token>& tokens, int lineNumber, std::size_t indent) {
        LayoutNodeDesc node;
        node.kind = tokens[0].key;
        node.line = lineNumber;
        if (tokens.size() < 2 || tokens[1].pair) return fail(lineNumber, "", node.kind + " without a name");
        node.name = tokens[1].key;
        for (std::size_t i = 2; i < tokens.size(); ++i) {
            if (!tokens[i].pair) return fail(lineNumber, node.name, "\"" + tokens[i].key + "\" is not key=value");
            if (node.find(tokens[i].key) != nullptr) {
                return fail(lineNumber, node.name, "property \"" + tokens[i].key + "\" given twice");
            }
            node.properties.push_back({tokens[i].key, tokens[i].value});
        }
        while (!stack_.empty() && stack_.back().first >= indent) stack_.pop_back();
        // stack_ now holds just the ancestors, so its size is the depth above this node. The limit
        // also bounds the recursion of code that walks the tree, such as LayoutBuilder.
        if (stack_.size() >= kMaxLayoutDepth) {
            return fail(lineNumber, node.name, "nodes nest deeper than " + std::to_string(kMaxLayoutDepth) + " levels");
        }
        // The first node becomes the root whatever its indent; later nodes must be indented
        // further than it, or stack_ is empty below.
        if (!haveRoot_) {
            document_.root = std::move(node);
            haveRoot_ = true;
            stack_.emplace_back(indent, &document_.root);
            return true;
        }
        if (stack_.empty()) return fail(lineNumber, node.name, "a second root; indent it under the root");
        auto& siblings = stack_.back().second->children;
        // This may move the earlier siblings in memory, but none of them is still on stack_, which
        // keeps only ancestors, so its pointers stay good.
        siblings.push_back(std::move(node));
        stack_.emplace_back(indent, &siblings.back());
        return true;
    }

    bool startTimeline(const std::vector<Token>& tokens, int lineNumber, std::size_t indent) {
        if (indent != 0 || document_.timeline) return fail(lineNumber, "", "one timeline, at the left margin");
        if (!haveRoot_) return fail(lineNumber, "", "the timeline follows the node tree");
        LayoutTimelineDesc timeline;
        timeline.line = lineNumber;
        // Marks the duration as not given; a written one cannot be negative, so finishTimeline can
        // tell them apart.
        timeline.duration = -1;
        for (std::size_t i = 1; i < tokens.size(); ++i) {
            const Token& t = tokens[i];
            bool ok = t.pair;
            // fps may be left out and then keeps the default of LayoutTimelineDesc. An unknown key
            // or a bare word ends in the same message as a value out of range.
            if (ok && t.key == "fps") {
                ok = parseLayoutNumber(t.value, timeline.fps) && timeline.fps >= TimelinePlayer::kMinFps &&
                     timeline.fps <= TimelinePlayer::kMaxFps;
            } else if (ok && t.key == "duration") {
                ok = parseLayoutInt(t.value, timeline.duration) && timeline.duration >= 0;
            } else {
                ok = false;
            }
            if (!ok) return fail(lineNumber, "", "timeline takes fps=F (1 to 240) and duration=D (0 to 1000000)");
        }
        document_.timeline = std::move(timeline);
        return true;
    }

    // Handles one statement after the timeline line. Key and event lines belong to the latest
    // track line, so their order in the file matters, while their indent does not.
    bool parseTimelineLine(const std::vector<Token>& tokens, int lineNumber) {
        LayoutTimelineDesc& timeline = *document_.timeline;
        const std::string& keyword = tokens[0].key;
        if (keyword == "animation") {
            LayoutAnimationDesc animation;
            animation.line = lineNumber;
            // FIRST may equal LAST, which names a single frame.
            if (tokens.size() != 4 || tokens[1].pair || !parseLayoutInt(tokens[2].key, animation.firstFrame) ||
                !parseLayoutInt(tokens[3].key, animation.lastFrame) || animation.firstFrame < 0 ||
                animation.lastFrame < animation.firstFrame) {
                return fail(lineNumber, "", "animation NAME FIRST LAST, with 0 <= FIRST <= LAST");
            }
            animation.name = tokens[1].key;
            for (const auto& other : timeline.animations) {
                if (other.name == animation.name) {
                    return fail(lineNumber, "", "animation \"" + animation.name + "\" given twice");
                }
            }
            timeline.animations.push_back(std::move(animation));
            return true;
        }
        if (keyword == "track") {
            if (tokens.size() != 2 || tokens[1].pair) return fail(lineNumber, "", "track NODE");
            // The node name is not looked up in the tree here, and a second track for the same
            // node is kept as a separate one.
            timeline.tracks.push_back({tokens[1].key, lineNumber, {}, {}});
            return true;
        }
        if (keyword != "key" && keyword != "event") {
            return fail(lineNumber, "", "unknown timeline statement \"" + keyword + "\"");
        }
        if (timeline.tracks.empty()) return fail(lineNumber, "", keyword + " outside a track");
        LayoutTrackDesc& track = timeline.tracks.back();
        int frame = 0;
        if (tokens.size() < 2 || !parseLayoutInt(tokens[1].key, frame) || tokens[1].pair || frame < 0) {
            return fail(lineNumber, track.nodeName, keyword + " needs a frame number (0 or more)");
        }
        if (keyword == "event") {
            if (tokens.size() != 3 || tokens[2].pair) return fail(lineNumber, track.nodeName, "event FRAME NAME");
            track.events.push_back({frame, lineNumber, tokens[2].key});
            return true;
        }
        LayoutKeyDesc key;
        key.frame = frame;
        key.line = lineNumber;
        for (std::size_t i = 2; i < tokens.size(); ++i) {
            if (!tokens[i].pair) {
                return fail(lineNumber, track.nodeName, "\"" + tokens[i].key + "\" is not key=value");
            }
            // The easing is kept apart from the values, so a key with nothing but ease= is refused
            // below as having none. Its name is stored as written.
            if (tokens[i].key == "ease") key.easing = tokens[i].value;
            else key.values.push_back({tokens[i].key, tokens[i].value});
        }
        if (key.values.empty()) return fail(lineNumber, track.nodeName, "key without values");
        // Keys stay in the order of the file; nothing here sorts them by frame.
        track.keys.push_back(std::move(key));
        return true;
    }

    // The duration, when not given, is the last frame used anywhere.
    void finishTimeline() {
        LayoutTimelineDesc& timeline = *document_.timeline;
        // A duration from the file wins, even one shorter than the frames used.
        if (timeline.duration >= 0) return;
        // With an animation ending at 40, a key at 55 and an event at 60 the duration becomes 60;
        // a timeline with no frames at all gets 0.
        int last = 0;
        for (const auto& a : timeline.animations) last = std::max(last, a.lastFrame);
        for (const auto& t : timeline.tracks) {
            for (const auto& k : t.keys) last = std::max(last, k.frame);
            for (const auto& e : t.events) last = std::max(last, e.frame);
        }
        timeline.duration = last;
    }

    LayoutDocument document_;
    bool haveRoot_ = false;
    // The open nodes from the root down to the latest one, each with its indent; the indents
    // strictly grow from bottom to top.
    std::vector<std::pair<std::size_t, LayoutNodeDesc*>> stack_;
};

} // namespace

// [SECTION] Parsing a layout

std::optional<LayoutDocument> parseLayout(std::string_view text, std::string_view fileName) {
    // A new Parser for each call, so nothing is carried over from one layout to the next. An empty
    // result means the reason has already been logged.
    return Parser(fileName).run(text);
}

} // namespace engine
