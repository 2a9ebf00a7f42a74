// The file and drawer requesters on the desktop, built from the layer's own
// widgets: the folder shown above a list of its drawers and files, a name
// field, and OK (or Save), Parent and Cancel. A click on a file puts its
// name into the field (typing in the list finds a row by its name); a double
// click or Return on a drawer walks into it, on a file answers that file;
// Return in the field or OK answers the folder joined with the name. It runs as a
// modal window: the other windows sleep (busy pointer, no input) meanwhile.
#include "presenter.h"

#include "base/world.h"
#include "desktop/dialogs.h"
#include "toolkit/attributes.h"
#include "toolkit/input.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/taglist.h"
#include "toolkit/theme.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <system_error>

namespace tk {

namespace {

namespace fs = std::filesystem;

enum Reply : Word { kReplyOpen = kModalOwn, kReplyParent, kReplyPick };

struct Browser {
    fs::path folder;
    std::string glob; // the pattern as a shell pattern ("" for everything)
    bool drawersOnly = false;
    std::vector<std::string> rows; // "name/" for drawers, then files; the list shows these texts
    Object *list = nullptr, *place = nullptr, *name = nullptr;
};

// The layer's patterns: "#?" is any run of characters.
std::string shellPattern(const std::string &pattern)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '#' && i + 1 < pattern.size() && pattern[i + 1] == '?') {
            out += '*';
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

void fill(Browser &b)
{
    std::vector<std::string> drawers, files;
    std::error_code ec;
    for (fs::directory_iterator it(b.folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string leaf = it->path().filename().string();
        if (leaf.empty() || leaf[0] == '.') continue;
        std::error_code kindError;
        if (it->is_directory(kindError))
            drawers.push_back(leaf + "/");
        else if (!b.drawersOnly && (b.glob.empty() || fnmatch(b.glob.c_str(), leaf.c_str(), 0) == 0))
            files.push_back(leaf);
    }
    std::sort(drawers.begin(), drawers.end());
    std::sort(files.begin(), files.end());
    doMethod(b.list, method::ListClear);
    b.rows = std::move(drawers);
    b.rows.insert(b.rows.end(), files.begin(), files.end());
    for (const std::string &row : b.rows)
        doMethod(b.list, method::ListInsertSingle, row.c_str(), method::ListInsertBottom);
    set(b.place, attr::TextContents, reinterpret_cast<Word>(b.folder.string().c_str()));
}

} // namespace

int desktopFileRequest(const char *title, const char *initial, const char *pattern, bool drawersOnly, bool saveMode,
                       std::string *result)
{
    Browser b;
    b.drawersOnly = drawersOnly;
    b.glob = shellPattern(pattern ? pattern : "");
    std::error_code ec;
    fs::path start = initial && *initial ? fs::path(initial) : fs::current_path(ec);
    std::string leaf;
    if (!fs::is_directory(start, ec)) {
        leaf = start.filename().string();
        start = start.parent_path();
    }
    b.folder = fs::absolute(start.empty() ? fs::path(".") : start, ec).lexically_normal();

    Modal m;
    if (!beginModal(m)) return -1;
    b.place = newObject("Text.mui", TagList{{attr::Frame, kFrameText}}.data());
    b.list = newObject("List.mui", TagList{{attr::Frame, kFrameInputList}}.data());
    Object *view =
        b.list ? newObject("Listview.mui",
                           TagList{{attr::ListviewList, reinterpret_cast<Word>(b.list)}, {attr::CycleChain, 1}}.data())
               : nullptr;
    b.name = newObject("String.mui", TagList{{attr::Frame, kFrameString},
                                             {attr::StringContents, reinterpret_cast<Word>(leaf.c_str())},
                                             {attr::CycleChain, 1}}
                                         .data());
    Object *row = newObject(
        "Group.mui",
        TagList{{attr::GroupHoriz, 1},
                {attr::GroupChild, reinterpret_cast<Word>(modalButton(m, saveMode ? "_Save" : "_OK", kModalAccept))},
                {attr::GroupChild, reinterpret_cast<Word>(modalButton(m, "_Parent", kReplyParent))},
                {attr::GroupChild, reinterpret_cast<Word>(modalButton(m, "_Cancel", kModalCancel))}}
            .data());
    Object *root = newObject("Group.mui", TagList{{attr::GroupChild, reinterpret_cast<Word>(b.place)},
                                                  {attr::GroupChild, reinterpret_cast<Word>(view)},
                                                  {attr::GroupChild, reinterpret_cast<Word>(b.name)},
                                                  {attr::GroupChild, reinterpret_cast<Word>(row)}}
                                              .data());
    modalReply(m, b.name, attr::StringAcknowledge, kEveryTime, kModalAccept);
    modalReply(m, view, attr::ListviewActivate, kEveryTime, kReplyOpen); // a double click or Return
    modalReply(m, view, attr::ListActive, kEveryTime, kReplyPick);
    fill(b);
    if (!openModal(m, title, root, 420, 320, b.name)) return -1;

    int answer = -1;
    while (answer < 0) {
        const Word reply = modalInput(m);
        const long active = long(SWord(getOr(b.list, attr::ListActive, Word(-1))));
        const std::string chosen = active >= 0 && size_t(active) < b.rows.size() ? b.rows[size_t(active)] : "";
        switch (reply) {
        case kModalCancel: answer = 0; break;
        case kReplyParent:
            b.folder = b.folder.parent_path();
            fill(b);
            break;
        case kReplyPick:
            if (!chosen.empty() && chosen.back() != '/')
                set(b.name, attr::StringContents, reinterpret_cast<Word>(chosen.c_str()));
            break;
        case kReplyOpen:
            if (!chosen.empty() && chosen.back() == '/') {
                b.folder /= chosen.substr(0, chosen.size() - 1);
                fill(b);
            } else if (!chosen.empty()) {
                *result = (b.folder / chosen).lexically_normal().string();
                answer = 1;
            }
            break;
        case kModalAccept: {
            const char *typed = reinterpret_cast<const char *>(getOr(b.name, attr::StringContents, 0));
            const std::string name = typed ? typed : "";
            if (!drawersOnly && name.empty()) break; // a file requester needs a name
            fs::path path = name.empty() ? b.folder : b.folder / name;
            if (!drawersOnly && fs::is_directory(path, ec)) {
                // A drawer's name typed in: walk into it.
                b.folder = path.lexically_normal();
                set(b.name, attr::StringContents, reinterpret_cast<Word>(""));
                fill(b);
                break;
            }
            *result = path.lexically_normal().string();
            answer = 1;
            break;
        }
        }
    }
    endModal(m);
    return answer;
}

} // namespace tk
