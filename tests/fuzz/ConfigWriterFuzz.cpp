// The viewer configuration file written over a hostile project. The input
// reshapes a project with content of every kind: how often its scenes, map
// hotspots and skin controls repeat (none to two hundred scenes), then edits of its
// texts (names, hints, addresses and paths with line breaks, " = " and any
// character XML can hold, numbers out of range, paths of pictures whose
// names hold line breaks, scenes and paths that do not exist) and removals
// of elements. The publisher's copy steps run as in a publication, then the
// writer, whose file is checked against what it promises: lines "key = value"
// ended by CR LF and nothing else, every key one the writer writes, no raw
// line break in a value, every scene's name read back from its line, every
// index a scene, path or sound that exists or -1. A writer that fails says so
// in a box.
#include "tests/fuzz/FuzzSupport.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "base/ShellPath.h"
#include "publish/AppletPublisher.h"
#include "publish/PublishStringIds.h"
#include "res/ResourceLibrary.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tests/support/ScratchFolder.h"
#include "xml/SchemaClasses.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The input, read front to back; past its end every read gives zero.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_at >= m_size; }
    unsigned Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    unsigned Short() { return Byte() << 8 | Byte(); }
    std::string Bytes(std::size_t count)
    {
        // Cut to what is left: at position 7 of 10 bytes a request for 20 gives 3. This keeps m_at
        // from passing m_size and the copy inside the buffer.
        count = std::min(count, m_size - std::min(m_at, m_size));
        std::string bytes(reinterpret_cast<const char*>(m_data + m_at), count);
        m_at += count;
        return bytes;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// The pictures beside the project whose names hold line breaks, " = " and
// characters beyond one byte; each is published under its own name.
const char* const kHostilePictures[] = {"line\nbreak.gif", "cr\r\ns0.img = evil.png", "caf\xc3\xa9 \xe4\xb8\xad.gif"};

// Texts the edits choose from besides the input's own bytes.
const std::vector<std::string>& Dictionary()
{
    // Built at the first call and kept. That call has to come after the English library is in
    // place, because the last entry is loaded from the resources.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> list = {"",
                                         "0",
                                         "1",
                                         "2",
                                         "6",
                                         "14",
                                         "15",
                                         "16",
                                         "17",
                                         "-1",
                                         "-2147483648",
                                         "2147483647",
                                         "4294967296",
                                         "1e39",
                                         "-1e39",
                                         "nan",
                                         "inf",
                                         "179.99",
                                         "-0.9",
                                         "true",
                                         "false",
                                         "_blank",
                                         "_self",
                                         "Grand tour",
                                         "Hall",
                                         "./media/hall.bmp",
                                         "./media/GARDEN.bmp",
                                         "./media/spot.gif",
                                         "./media/bell.wav",
                                         "./media/missing.gif",
                                         "(Default)",
                                         "a = b",
                                         "x\r\ny = z",
                                         "\n",
                                         "\r",
                                         "\\n",
                                         "\xe4\xb8\xad\xf0\x9f\x98\x80",
                                         "http://example.com/?a=1&b=2\nhs0.action = openurl(evil, _top)"};
        for (const char* name : kHostilePictures)
            list.push_back(std::string("./media/") + name);
        list.push_back(LoadResString(IDS_SLIDE_SHOW_PATH).str());
        return list;
    }();
    return texts;
}

// Bytes as text an XML element can hold: a byte of no valid UTF-8 sequence
// becomes U+FFFD, a character XML cannot store "?".
std::string XmlText(const std::string& bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const int length = FuzzDecodeUtf8(bytes, i, cp);
        if (length == 0) {
            // Only the one bad byte is skipped, and decoding starts again at the next: the bytes
            // E4 41 give U+FFFD and then "A".
            text += "\xef\xbf\xbd";
            ++i;
            continue;
        }
        // Tab, LF and CR pass, because line breaks are among the things the writer has to cope
        // with; the other characters below 0x20, U+FFFE and U+FFFF become "?".
        const bool allowed =
            cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xFFFD && cp != 0xFFFE) || cp >= 0x10000;
        text += allowed ? bytes.substr(i, static_cast<std::size_t>(length)) : std::string("?");
        i += static_cast<std::size_t>(length);
    }
    return text;
}

std::string ReadText(const fs::path& path)
{
    // Binary mode keeps each CR LF as it stands, which the line checks rely on. A file that cannot
    // be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The project of every kind of content, its blocks `open` ... `close`
// repeated `times` each (0: none left).
std::string Repeat(std::string text, const std::string& open, const std::string& close, unsigned times)
{
    const std::size_t first = text.find(open);
    const std::size_t last = text.rfind(close);
    if (first == std::string::npos || last == std::string::npos)
        return text;
    // The blocks are one span from the first opening to the last closing marker, with all that
    // lies between. With "[" and "]" as markers, "x[1],[2]y" taken twice becomes
    // "x[1],[2][1],[2]y", and taken zero times "xy". A text that lacks one of the markers comes
    // back unchanged.
    const std::size_t end = last + close.size();
    const std::string blocks = text.substr(first, end - first);
    std::string repeated;
    for (unsigned k = 0; k < times; ++k)
        repeated += blocks;
    return text.replace(first, end - first, repeated);
}

// Every element of the tree beneath `node`, in document order.
void CollectElements(const CDomNode& node, std::vector<CDomNode>& elements)
{
    // A parent goes in before its descendants, so the first entry collected from a document is its
    // root element.
    for (CDomNode child = node.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
        if (child.GetType() == CDomNode::Type::Element) {
            elements.push_back(child);
            CollectElements(child, elements);
        }
    }
}

bool HoldsElements(const CDomNode& node)
{
    for (CDomNode child = node.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
        if (child.GetType() == CDomNode::Type::Element)
            return true;
    }
    return false;
}

// The keys the writer writes, each run of digits as "#".
const std::set<std::string>& Keys()
{
    static const std::set<std::string> keys = [] {
        std::set<std::string> set;
        const auto add = [&](const std::string& prefix, std::initializer_list<const char*> names) {
            for (const char* name : names)
                set.insert(prefix + name);
        };
        add("", {"audio.num", "a#.path", "scene.num", "path.num", "path.default", "path.slideshow", "path.autoplay",
                 "skin.bgimg", "viewer.hotspot.number", "#dimage.num", "button.num", "textlink.num", "label.num"});
        add("s#.", {"type", "name", "sound", "transitioneffect", "description", "img", "nailimg", "panmax", "panmin",
                    "pan", "tiltmax", "tiltmin", "tilt", "fovmax", "fovmin", "fov", "hotspot.num"});
        add("s#.hs#.",
            {"action", "bounds", "img", "mouseoverimg", "mousedownimg", "appearance", "color", "hint.text", "hint.bg"});
        add("p#.", {"name", "sound", "loop", "frame.num", "f#.s", "f#.t", "f#.v", "f#.d"});
        for (const char* bar : {"hsbar.", "vsbar."})
            add(bar, {"bgcolor", "bar.img", "bar.mouseoverimg", "bar.mousedownimg"});
        add("viewer.", {"z", "bounds", "bgcolor", "frame"});
        add("map.", {"z", "bounds", "bgcolor", "bordercolor", "img", "hotspot.number", "compass.number"});
        add("map.hs#.", {"action", "bounds", "img", "mouseoverimg", "mousedownimg", "color", "hint.text", "hint.bg"});
        add("map.cp#.", {"scene", "loc", "bordercolor", "img", "dim", "initangle"});
        add("#d#.", {"z", "bounds", "mode", "img", "action"});
        add("list.", {"z", "bounds", "bgcolor", "text.font", "text.color", "text.mouseovercolor", "text.mousedowncolor",
                      "bordercolor"});
        add("cbb.", {"z", "bounds", "bgcolor", "text.font", "text.color", "text.mouseovercolor", "text.mousedowncolor",
                     "btn.img", "btn.mouseoverimg", "btn.mousedownimg", "bordercolor"});
        for (const char* button : {"btn#.", "viewer.hs#."})
            add(button, {"z", "bounds", "style", "text", "text.align", "text.font", "text.color", "hint.text",
                         "hint.bgcolor", "img", "mouseoverimg", "mousedownimg", "action"});
        add("tb.", {"z", "bounds", "bgcolor", "selectbordercolor", "mouseoverbordercolor", "mousedownbordercolor",
                    "mode", "showname", "labelcolor", "nailsize", "bordercolor"});
        add("agentinfo.", {"z", "bounds", "layout", "img", "name", "phone", "fax", "mail", "website"});
        add("tl#.", {"z", "bounds", "text", "text.align", "text.font", "text.color", "text.mouseovercolor",
                     "text.mousedowncolor", "style", "action"});
        for (const char* panel : {"scenedes.", "statusbar."})
            add(panel, {"z", "bounds", "text.font", "text.color"});
        add("lbl#.", {"z", "bounds", "text", "text.align", "text.font", "text.color"});
        return set;
    }();
    return keys;
}

std::string Pattern(const std::string& key)
{
    std::string pattern;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] >= '0' && key[i] <= '9') {
            // A digit adds "#" only when the pattern does not end in one already, so "s12.hs3.img"
            // becomes "s#.hs#.img" and the allowed keys stay a fixed list however many scenes
            // there are.
            if (pattern.empty() || pattern.back() != '#')
                pattern += '#';
        } else {
            pattern += key[i];
        }
    }
    return pattern;
}

// The number a value starts with, when it is a whole decimal number.
bool Number(std::string_view text, long long& value)
{
    // Eleven characters are enough for "-2147483648" and too few to overflow a long long, so the
    // sum below needs no overflow check of its own.
    if (text.empty() || text.size() > 11)
        return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return false;
    value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        // Written while the digits are read, so after a failure value may hold part of a number:
        // "12x" leaves 12. Callers must look at the result first.
        value = value * 10 + (text[i] - '0');
    }
    value = text[0] == '-' ? -value : value;
    return true;
}

// The index inside "<call>(k)" or "<call>(k, ...)"; false when the value is
// not that call.
bool CallIndex(const std::string& value, const std::string& call, long long& index)
{
    if (value.rfind(call + "(", 0) != 0 || value.back() != ')')
        return false;
    // Drops the name and both parentheses: "playpano(12)" has 12 characters, so 12 - 8 - 2 = 2 are
    // kept from position 9, the text "12".
    const std::string inside = value.substr(call.size() + 1, value.size() - call.size() - 2);
    FuzzCheck(Number(inside, index), "an action's index is a number");
    return true;
}

// What the file has to agree with, read from the reshaped project before the writer runs.
// sceneNames is in scene order, so entry i belongs to the lines that begin with "s" and i.
struct Project {
    int scenes = 0;
    int paths = 0;
    std::vector<std::string> sceneNames;
};

// Cuts the whole text into lines first and checks the form of each. Counts, scene names and
// indexes follow once all lines are known, so none of these checks depends on the order in which
// the lines were written.
void CheckConfigFile(const std::string& file, const Project& project)
{
    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, std::string>> lines;
    std::size_t at = 0;
    while (at < file.size()) {
        const std::size_t end = file.find("\r\n", at);
        FuzzCheck(end != std::string::npos, "every line ends with CR LF");
        const std::string line = file.substr(at, end - at);
        at = end + 2;
        FuzzCheck(line.find_first_of("\r\n") == std::string::npos, "no value holds a raw line break");
        // The first separator counts: "s0.name = a = b" has the key "s0.name" and the value "a =
        // b".
        const std::size_t separator = line.find(" = ");
        FuzzCheck(separator != std::string::npos, "every line joins a key and a value with \" = \"");
        const std::string key = line.substr(0, separator);
        // Also catches a line break that came through as a full CR LF. The dictionary text "x", CR
        // LF, "y = z" would pass the checks above as two lines, but "y" is no key.
        FuzzCheck(Keys().count(Pattern(key)) == 1, "every key is one the writer writes");
        // A skin of two list boxes writes "list.z" twice: the first one counts.
        values.emplace(key, line.substr(separator + 3));
        lines.emplace_back(key, line.substr(separator + 3));
    }

    const auto count = [&](const std::string& key) {
        long long n = 0;
        const auto found = values.find(key);
        // A missing count stands for zero, which lets a project without scenes or paths leave the
        // line out.
        if (found == values.end())
            return 0LL;
        FuzzCheck(Number(found->second, n) && n >= 0, "a count is a number");
        return n;
    };
    // Scene and path counts are compared with the project, but the number of sounds is taken from
    // the file itself, so sound indexes are checked only against the file's own count.
    const long long audio = count("audio.num");
    FuzzCheck(count("scene.num") == project.scenes, "scene.num is the number of scenes");
    FuzzCheck(count("path.num") == project.paths, "path.num is the number of paths");
    for (int i = 0; i < project.scenes; ++i) {
        const auto name = values.find("s" + std::to_string(i) + ".name");
        FuzzCheck(name != values.end(), "every scene has its name line");
        std::string escaped;
        for (char c : project.sceneNames[static_cast<std::size_t>(i)])
            escaped += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
        FuzzCheck(name->second == FuzzConfigEncoded(escaped), "a scene's name reads back from its line");
    }
    for (const auto& [key, value] : lines) {
        long long index = 0;
        long long limit = -1;
        bool minusOne = true;
        const std::string pattern = Pattern(key);
        // Actions are recognised by their value, before the key is looked at, because they occur
        // under many keys: hotspots, buttons, text links.
        if (CallIndex(value, "playpano", index)) {
            limit = project.scenes;
        } else if (CallIndex(value, "playpath", index)) {
            limit = project.paths;
        } else if (CallIndex(value, "playsound", index)) {
            limit = audio;
        } else if (pattern == "p#.f#.s" || pattern == "map.cp#.scene" || pattern == "path.default" ||
                   pattern == "path.slideshow") {
            FuzzCheck(Number(value, index), "a scene or path index is a number");
            limit = pattern.rfind("path.", 0) == 0 ? project.paths : project.scenes;
        } else if (pattern == "s#.sound" || pattern == "p#.sound") {
            FuzzCheck(Number(value, index), "a sound index is a number");
            limit = audio;
            // A value of -1 is refused here: a sound line has to name a sound that exists.
            minusOne = false;
        } else if (pattern == "a#.path" || pattern == "s#.type") {
            // Here the index is in the key, not the value: in "a12.path" the dot is at position 3,
            // so 2 characters from position 1 give "12".
            const std::string digits = key.substr(1, key.find('.') - 1);
            FuzzCheck(Number(digits, index), "an item index is a number");
            limit = pattern == "a#.path" ? audio : project.scenes;
            minusOne = false;
        } else {
            continue;
        }
        // With 2 scenes playpano(0), playpano(1) and playpano(-1) pass and playpano(2) fails; with
        // none, only -1 passes.
        FuzzCheck((minusOne && index == -1) || (index >= 0 && index < limit),
                  "every index names a scene, path or sound that exists, or is -1");
    }
}

// Built once and shared by all runs, so no run may change it. Repeat takes the template by value,
// and each run's output goes to a folder of its own.
struct Media {
    ScratchFolder folder;
    std::string project;
    std::string template_;

    Media()
    {
        const fs::path data(QM_TEST_DATA_DIR "/publish");
        fs::create_directories(folder / "project/media");
        fs::create_directories(folder / "resources");
        for (const auto& entry : fs::directory_iterator(data / "media"))
            fs::copy_file(entry.path(), fs::path(folder / "project/media") / entry.path().filename());
        folder.Write("project/media/bell.wav", "RIFF bell");
        folder.Write("project/media/wind.mp3", "ID3 wind");
        for (const char* name : kHostilePictures)
            fs::copy_file(data / "media/spot.gif", fs::path(folder / "project/media") / name);
        project = folder / "project/tour.vtp";
        template_ = ReadText(data / "projects/full.vtp");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzUseEnglishLibrary();
    static const Media media;
    static CScriptedMessageBoxPresenter presenter;
    static const CScopedMessageBoxPresenter scope(presenter);
    presenter.ClearBoxes();
    Input input(data, size);

    // The shape: how often the scenes, the map's hotspots and the skin's
    // controls repeat (none to two; 255 gives 40 times the scenes).
    const unsigned sceneTimes = input.Byte();
    // A byte of 5 gives 5 % 3 = 2 copies of the scenes, 255 gives 40. An empty input reads as
    // zeros, so it tests a project whose scenes, map hotspots and skin elements are all cut out.
    std::string text = Repeat(media.template_, "<Scene>", "</Scene>", sceneTimes == 255 ? 40 : sceneTimes % 3);
    text = Repeat(text, "<MapHotspotElement>", "</MapHotspotElement>", input.Byte() % 3);
    text = Repeat(text, "<SkinElement>", "</SkinElement>", input.Byte() % 3);
    std::string reason;
    const CDomNode document = CDomNode::ParseDocument(text, media.project, reason);
    FuzzCheck(!document.IsNull(), "the reshaped project parses");
    std::vector<CDomNode> elements;
    CollectElements(document, elements);

    // The edits: a text of a leaf element, or an element removed.
    bool removed = false;
    // Ends for any input, because each round reads at least the byte for op. More than one element
    // is needed, or the modulo below would divide by zero.
    while (!input.Empty() && elements.size() > 1) {
        const unsigned op = input.Byte();
        // The root at position 0 is never picked: with 5 elements a number 6 gives 1 + 6 % 4 = 3.
        // Removed elements stay in the list, so its size and this mapping hold through the loop.
        CDomNode& element = elements[1 + input.Short() % (elements.size() - 1)];
        if (op < 0xF0) {
            // Only a leaf gets a new text. An element already removed has no parent and is passed
            // over, with its op and index bytes used up.
            if (HoldsElements(element) || element.GetParent().IsNull())
                continue;
            // An op below 0x80 picks a dictionary text; from there on it is a length, so 0x85
            // takes the next 5 bytes and 0xEF up to 111.
            const std::string value = op < 0x80 ? Dictionary()[op % Dictionary().size()] : input.Bytes(op - 0x80);
            element.SetText(XmlText(value));
        } else {
            const CDomNode parent = element.GetParent();
            if (parent.IsNull() || parent.GetType() != CDomNode::Type::Element)
                continue;
            parent.RemoveChild(element);
            // Remembered because the writer may fail when an element is gone, while a readable
            // project with only its texts changed has to be written.
            removed = true;
        }
    }

    CProjectRootType root(document);
    Project project;
    // Turns false when the edited project cannot even be read for its expected counts; the file is
    // then not compared, and a failure of the writer is accepted.
    bool complete = true;
    try {
        if (root.GetSceneSetCount() > 0) {
            CSceneSetType scenes = root.GetSceneSet();
            project.scenes = scenes.GetSceneCount();
            for (int i = 0; i < project.scenes; ++i)
                project.sceneNames.push_back(CString(scenes.GetSceneAt(i).GetSceneName()).str());
        }
        project.paths = root.GetTourPathSet().GetPathCount();
    } catch (const std::exception&) {
        complete = false;
    }

    const ScratchFolder out;
    CAppletPublisher publisher;
    publisher.SetResourcesFolder(CString(media.folder / "resources"));
    publisher.SetProjectPath(CString(media.project));
    publisher.SetProject(&root);
    publisher.Reset();
    publisher.PrepareOutputPaths(CString(out / "tour.html"));
    // A step that throws or returns false does not stop the next one, so the writer also meets
    // publications whose files were copied only in part.
    for (bool (CAppletPublisher::*step)() :
         {&CAppletPublisher::CopySkinFiles, &CAppletPublisher::CopySceneFiles, &CAppletPublisher::CopySoundFiles}) {
        try {
            (publisher.*step)();
        } catch (const std::exception&) {
        }
    }
    // Boxes from the copy steps are dropped, or one of them could pass for the writer's own report
    // in the check below.
    presenter.ClearBoxes();
    // Not inside a try: the writer has to report failure by its result and a box, and an exception
    // that leaves it ends the run.
    const bool written = publisher.WriteConfigFile();
    FuzzCheck(written || !presenter.Boxes().empty(), "a writer that fails says so");
    FuzzCheck(written || removed || !complete, "a project of every element is written");
    if (written && complete)
        CheckConfigFile(ReadText(publisher.GetConfigPath().str()), project);
    return 0;
}
