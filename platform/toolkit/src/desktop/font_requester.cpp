// The font requester on the desktop, built from the layer's own widgets:
// the font families fontconfig knows (the text engine's configuration:
// the system's fonts and the layer's own), sorted, each once, above a size
// field and OK and Cancel. The initial "name/size" is preselected; Return
// in the size field or OK answers the chosen family and size as
// "name/size".
#include "presenter.h"

#include "desktop/dialogs.h"
#include "text/fonts.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/taglist.h"
#include "toolkit/theme.h"

#include <algorithm>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>
#include <strings.h>

namespace tk {

namespace {

// Asks fontconfig for every font it knows and keeps the first family name of each, then sorts the
// names and drops duplicates, because many faces share one family; if any fontconfig object cannot
// be made, the vector comes back empty.
std::vector<std::string> fontFamilies()
{
    std::vector<std::string> names;
    PangoFontMap *map = pango_context_get_font_map(textContext(true));
    // When the text engine's font map is not fontconfig's, config stays null and FcFontList falls
    // back to fontconfig's current configuration.
    FcConfig *config = PANGO_IS_FC_FONT_MAP(map) ? pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(map)) : nullptr;
    // An empty pattern matches every font, and the object set limits each result to its family, so
    // the list carries nothing else.
    FcPattern *any = FcPatternCreate();
    FcObjectSet *wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *found = any && wanted ? FcFontList(config, any, wanted) : nullptr;
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8 *family = nullptr;
        // Only value 0 is read, so a font with several family names adds just its first; empty
        // names are skipped.
        if (FcPatternGetString(found->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family && *family)
            names.emplace_back(reinterpret_cast<const char *>(family));
    }
    // Each object is freed only if it was made, since any creation above may have failed.
    if (found) FcFontSetDestroy(found);
    if (wanted) FcObjectSetDestroy(wanted);
    if (any) FcPatternDestroy(any);
    std::sort(names.begin(), names.end());
    // std::unique only removes neighbours, which is why the sort comes first; the comparison is
    // case-sensitive, so "Sans" and "sans" both stay.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// "name/size": the family before the last "/", the size after it.
void splitFont(const std::string &font, std::string *name, std::string *size)
{
    // For example "Serif Bold/12" gives "Serif Bold" and "12", and "A/B/9" gives "A/B" and "9";
    // with no slash the size is empty.
    const size_t slash = font.rfind('/');
    *name = slash == std::string::npos ? font : font.substr(0, slash);
    *size = slash == std::string::npos ? "" : font.substr(slash + 1);
}

} // namespace

// Answers 1 with *result set, 0 on Cancel, and -1 when the modal cannot begin or open; *result is
// written only for 1.
int desktopFontRequest(const char *title, const char *initial, std::string *result)
{
    Modal m;
    if (!beginModal(m)) return -1;
    std::string name, size;
    splitFont(initial ? initial : "", &name, &size);
    const std::vector<std::string> families = fontFamilies();

    Object *list = newObject("List.mui", TagList{{attr::Frame, kFrameInputList}}.data());
    Object *view =
        list ? newObject("Listview.mui",
                         TagList{{attr::ListviewList, reinterpret_cast<Word>(list)}, {attr::CycleChain, 1}}.data())
             : nullptr;
    Object *sizeField = newObject("String.mui", TagList{{attr::Frame, kFrameString},
                                                        {attr::StringContents, reinterpret_cast<Word>(size.c_str())},
                                                        {attr::StringAccept, reinterpret_cast<Word>("0123456789")},
                                                        {attr::StringMaxLen, 5},
                                                        {attr::CycleChain, 1}}
                                                    .data());
    Object *sizeRow = newObject(
        "Group.mui", TagList{{attr::GroupHoriz, 1},
                             {attr::GroupChild,
                              reinterpret_cast<Word>(newObject(
                                  "Text.mui", TagList{{attr::TextContents, reinterpret_cast<Word>("Size")}}.data()))},
                             {attr::GroupChild, reinterpret_cast<Word>(sizeField)}}
                         .data());
    Object *row = newObject("Group.mui",
                            TagList{{attr::GroupHoriz, 1},
                                    {attr::GroupChild, reinterpret_cast<Word>(modalButton(m, "_OK", kModalAccept))},
                                    {attr::GroupChild, reinterpret_cast<Word>(modalButton(m, "_Cancel", kModalCancel))}}
                                .data());
    Object *root = newObject("Group.mui", TagList{{attr::GroupChild, reinterpret_cast<Word>(view)},
                                                  {attr::GroupChild, reinterpret_cast<Word>(sizeRow)},
                                                  {attr::GroupChild, reinterpret_cast<Word>(row)}}
                                              .data());
    // Rows go in the same order as families, so row i is families[i]; the answer loop relies on
    // this to map the active row back to a name.
    long preset = -1;
    for (size_t i = 0; i < families.size(); ++i) {
        doMethod(list, method::ListInsertSingle, families[i].c_str(), method::ListInsertBottom);
        // The first family equal to the initial name, ignoring case, is preselected.
        if (preset < 0 && strcasecmp(families[i].c_str(), name.c_str()) == 0) preset = long(i);
    }
    // With no match no row is made active, so an OK falls back to the family name as it was given.
    if (preset >= 0) set(list, attr::ListActive, Word(SWord(preset)));
    modalReply(m, sizeField, attr::StringAcknowledge, kEveryTime, kModalAccept);
    if (!openModal(m, title, root, 360, 360, sizeField)) return -1;

    int answer = -1;
    while (answer < 0) {
        const Word reply = modalInput(m);
        if (reply == kModalCancel) answer = 0;
        // Replies other than Cancel and Accept just wait again; after Cancel the answer is 0, so
        // this continue ends the loop.
        if (reply != kModalAccept) continue;
        const long active = long(SWord(getOr(list, attr::ListActive, Word(-1))));
        // A family not in the list (not installed here) stays as it was given.
        const std::string family = active >= 0 && size_t(active) < families.size() ? families[size_t(active)] : name;
        const char *typed = reinterpret_cast<const char *>(getOr(sizeField, attr::StringContents, 0));
        // strtol stops at the first non-digit, and an empty field gives 0, which the check below
        // refuses; "012" gives 12.
        const long points = typed ? strtol(typed, nullptr, 10) : 0;
        // With a family chosen but no size, the focus moves to the size field; with no family, it
        // moves to the list, and the loop waits for another reply.
        if (family.empty() || points <= 0) {
            // Nothing to answer yet: the person completes the choice.
            set(m.window, attr::WinActiveObject, reinterpret_cast<Word>(family.empty() ? view : sizeField));
            continue;
        }
        *result = family + "/" + std::to_string(points);
        // The size is written back from the parsed number, so "Sans" with "012" typed answers
        // "Sans/12".
        answer = 1;
    }
    endModal(m);
    return answer;
}

} // namespace tk
