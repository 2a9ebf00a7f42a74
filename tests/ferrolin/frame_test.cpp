// The plugin's frame called as a host would call it, with a recording host.
#include "../../ferrolin/core/commands.h"
#include "../../ferrolin/core/plugin.h"
#include "../../ferrolin/core/vocabulary.h"
#include "../../ferrolin/frame/entries.h"
#include "fake_host.h"
#include "screen_double.h"

#include "toolkit/faults.h"
#include "toolkit/testing.h"
#include "toolkit/versions.h"

#include <gtest/gtest.h>

extern "C" const PluginHeader KestrunePluginHeader;

namespace {

class Frame : public ::testing::Test {
protected:
    // Each test starts from a reset toolkit world and fresh plugin state, with services answering
    // for this fixture's host. Depth 32 keeps RequirePlugin off the palette-screen path that the
    // depth 8 and 4 tests take.
    void SetUp() override
    {
        tk::resetWorld();
        fl = FlPlugin{};
        fake = &host;
        g_screenDepth = 32;
    }
    void TearDown() override
    {
        // Classes left by InitLibrary are freed here so they do not carry into the next test.
        // Clearing `fake` keeps a later service call from reaching a destroyed host.
        if (fl.classesExist) FreeLibrary(nullptr);
        fake = nullptr;
    }
    FakeHost host;
};

TEST_F(Frame, EntryLookup)
{
    // Some names are answered with the address value 1 rather than a function. Lookup is exact and
    // case-sensitive, so "opendisplay", "SLEEP" and "" give null.
    const KsEntry marker = reinterpret_cast<KsEntry>(uintptr_t(1));
    struct Case {
        const char *name;
        enum { Marker, Function, Null } expect;
    } cases[] = {
        {"Sleep", Case::Marker},
        {"VWait", Case::Marker},
        {"FreeGrabScreenPixels", Case::Marker},
        {"SetDisplayAttributes", Case::Marker},
        {"OpenDisplay", Case::Function},
        {"CreatePointer", Case::Function},
        {"InitPlugin", Case::Function},
        {"WaitEvents", Case::Function},
        {"DetermineBorderSizes", Case::Function},
        {"opendisplay", Case::Null},
        {"SLEEP", Case::Null},
        {"NoSuchEntry", Case::Null},
        {"", Case::Null},
        {"GetLibraryCount", Case::Null},
    };
    for (const Case &c : cases) {
        KsEntry e = KestrunePluginHeader.lookup(c.name);
        if (c.expect == Case::Marker) {
            EXPECT_EQ(e, marker) << c.name;
        }
        if (c.expect == Case::Function) {
            EXPECT_TRUE(e && e != marker) << c.name;
        }
        if (c.expect == Case::Null) {
            EXPECT_EQ(e, nullptr) << c.name;
        }
    }
    // The magic is eight bytes with no terminator, so only those eight are compared.
    EXPECT_EQ(std::string(KestrunePluginHeader.magic, 8), "KESTRUNE");
    EXPECT_EQ(KestrunePluginHeader.version, 1u);
}

TEST_F(Frame, HostVersionRules)
{
    struct Case {
        // result is what InitPlugin must answer and utf8 the expected flag. Hosts below 5.2 are
        // refused, 5.2 through 6.9 are accepted without UTF-8, and 7.0 and above are accepted with
        // it.
        int version, revision, result, utf8;
    } cases[] = {{5, 1, 0, 0}, {4, 9, 0, 0}, {5, 2, 1, 0}, {6, 0, 1, 0}, {6, 9, 1, 0}, {7, 0, 1, 1}, {10, 0, 1, 1}};
    for (const Case &c : cases) {
        // State and recorded errors are reset per row, because a refused start must leave no
        // registered error.
        fl = FlPlugin{};
        host.errors.clear();
        EXPECT_EQ(host.init(c.version, c.revision), c.result) << c.version << "." << c.revision;
        if (!c.result) {
            EXPECT_TRUE(host.errors.empty());
            continue;
        }
        EXPECT_EQ(fl.utf8, c.utf8) << c.version << "." << c.revision;
        // Whatever version the host reports, an accepted start leaves 6.1 as the record's host
        // version.
        EXPECT_EQ(host.info.hostVersion, 6);
        EXPECT_EQ(host.info.hostRevision, 1);
    }
}

TEST_F(Frame, InformationRecord)
{
    ASSERT_EQ(host.init(10, 0), 1);
    const PluginInfo &i = host.info;
    EXPECT_EQ(i.capabilities, 0x20C02u);
    EXPECT_EQ(i.version, 1);
    EXPECT_EQ(i.revision, 2);
    EXPECT_STREQ(i.name, "Ferrolin");
    EXPECT_STREQ(i.moduleName, "ferrolin");
    EXPECT_STREQ(i.description, "The Cross-Platform GUI Toolkit for Kestrune");
    EXPECT_STREQ(i.date, "22.09.17");
    EXPECT_EQ(i.reserved, 0u);
    EXPECT_STREQ(i.guide, "Ferrolin:Docs/Ferrolin.guide");
    // A start at version 10 registers exactly one event type and exactly one hook, the UTF-8 mode
    // hook.
    EXPECT_EQ(host.eventTypes, std::vector<std::string>{"Ferrolin"});
    EXPECT_EQ(host.hookKinds, std::vector<int>{KS_HOOK_UTF8_MODE});
}

TEST_F(Frame, NullHostApiFillsTheRecordOnly)
{
    // Start still answers 1. The empty lists below show that no host service was called.
    EXPECT_EQ(host.init(10, 0, false), 1);
    EXPECT_STREQ(host.info.name, "Ferrolin");
    EXPECT_EQ(host.info.capabilities, 0x20C02u);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_TRUE(host.eventTypes.empty());
    EXPECT_TRUE(host.hookKinds.empty());
}

TEST_F(Frame, FailedEventClassFailsStart)
{
    host.eventTypeFails = true;
    // A null event type from the host makes InitPlugin answer 0.
    EXPECT_EQ(host.init(10, 0), 0);
}

// A host without a service the plugin calls is refused at the start, so that no
// command needs to look; without the event services the plugin starts but
// posts no events.
TEST_F(Frame, MissingServicesAreCheckedAtStart)
{
    const struct {
        const char *name;
        void (*remove)(FakeHost &);
    } cases[] = {
        {"allocMem", [](FakeHost &h) { h.system.allocMem = nullptr; }},
        {"freeMem", [](FakeHost &h) { h.system.freeMem = nullptr; }},
        {"queryInfo", [](FakeHost &h) { h.system.queryInfo = nullptr; }},
        {"registerError", [](FakeHost &h) { h.system.registerError = nullptr; }},
        {"registerHook", [](FakeHost &h) { h.system.registerHook = nullptr; }},
        {"convertText", [](FakeHost &h) { h.system.convertText = nullptr; }},
        {"registerEventType", [](FakeHost &h) { h.system.registerEventType = nullptr; }},
        {"compareNoCase", [](FakeHost &h) { h.runtime.compareNoCase = nullptr; }},
        {"runtime table", [](FakeHost &h) { h.api.runtime = nullptr; }},
    };
    for (const auto &c : cases) {
        // Each case gets its own host because the removal changes that host's tables. `fake` must
        // follow it, since the services find their host only through the global.
        FakeHost missing;
        fake = &missing;
        fl = FlPlugin{};
        c.remove(missing);
        EXPECT_EQ(missing.init(10, 0), 0) << c.name;
    }
    // `fake` goes back to the fixture's host for the final full start and for TearDown.
    fake = &host;
    fl = FlPlugin{};
    ASSERT_EQ(host.init(10, 0), 1);
    EXPECT_EQ(fl.hostEvents, 0) << "the recording host has no event queue";
}

TEST_F(Frame, UTF8HookOnlyAboveVersion6)
{
    // Version 6.5 is accepted but registers no hook, while a start at 10.0 registers one.
    ASSERT_EQ(host.init(6, 5), 1);
    EXPECT_TRUE(host.hookKinds.empty());
}

TEST_F(Frame, ErrorMessagesInOrderWithDistinctIds)
{
    ASSERT_EQ(host.init(10, 0), 1);
    ASSERT_EQ(host.errors.size(), 89u) << "exactly the published messages, then the plugin's own six";
    struct Sample {
        int number;
        const char *text;
    } samples[] = {
        {1, "XML_ParserCreate failed!"},
        {2, "Error parsing XML: %s"},
        {18, "Cannot find TIKO object \"%s\"!"},
        {35, "Error building custom class!"},
        {39, "<colgroup> does not defined any columns!"},
        {63, "Error setting up wxWidgets!"},
        {67, "....this error is just for internal use..."},
        {69, "....this error is just for internal use..."},
        {79, "....this error is just for internal use..."},
        {82, "You need to @REQUIRE this plugin before you can call its functions!"},
        {83, "Could not find specified image!"},
        {84, "%s cannot be used inside a synchronous callback!"},
        {85, "Text too long! A single text holds at most 1048576 bytes."},
        {87, "Dialog \"%s\" is not running modally!"},
        {89, "Cannot free dialog \"%s\" while it is running modally!"},
    };
    // Sample numbers are 1-based registration positions, so message 82 is errors[81].
    for (const Sample &s : samples) EXPECT_EQ(host.errors[size_t(s.number - 1)], s.text) << s.number;
    // Sorting and then looking for equal neighbours shows that no two ids coincide, even for the
    // internal-use messages whose texts are identical.
    std::vector<int> ids(fl.errors, fl.errors + FL_ERR_COUNT);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "ids are distinct";
    EXPECT_NE(fl_error(FL_ERR_INTERNAL_UNUSED), fl_error(FL_ERR_INTERNAL_END_MODAL));
    // samples[9] is message 82, so the id kept for the require error maps back to that text
    // through the host's registration order.
    EXPECT_EQ(host.message(fl_error(FL_ERR_REQUIRE)), samples[9].text);
}

TEST_F(Frame, GetExtensions)
{
    // Of the values tried, only the argument 2 yields extensions.
    EXPECT_EQ(GetExtensions(2), 4u);
    for (uint32_t c : {0u, 1u, 3u, 8u, 0x800u}) EXPECT_EQ(GetExtensions(c), 0u) << c;
    EXPECT_STREQ(GetBaseTable(), "tiko");
    EXPECT_EQ(GetConstants(), nullptr);
    // The borders are seeded with 7 so the OR shows that all four were written as 0.
    int32_t borders[4] = {7, 7, 7, 7};
    DetermineBorderSizes(&borders[0], &borders[1], &borders[2], &borders[3]);
    EXPECT_EQ(borders[0] | borders[1] | borders[2] | borders[3], 0);
    EXPECT_EQ(OpenDisplay(), nullptr);
    EXPECT_EQ(CreatePointer(), nullptr);
    for (intptr_t value : {intptr_t(0), intptr_t(1), intptr_t(-5), intptr_t(0x12345678)})
        EXPECT_EQ(ForceEventLoopIteration(value), value) << "the argument comes back unchanged";
}

TEST_F(Frame, CommandsCheckTheRequireFlagExceptFreeImage)
{
    ASSERT_EQ(host.init(10, 0), 1);
    const CommandEntry *commands = GetCommands();
    int count = 0;
    // FreeImage reads its argument at once; frame.lua calls it before the require.
    const auto checksFirst = [](const CommandEntry *c) { return std::string(c->name) != "FreeImage"; };
    // Each command is called with a null argument before RequirePlugin. All but FreeImage must
    // answer the require error without reading it. Counting stops at the entry with a null name.
    for (const CommandEntry *c = commands; c->name; c++, count++)
        if (checksFirst(c)) {
            EXPECT_EQ(c->function(nullptr), fl_error(FL_ERR_REQUIRE)) << c->name;
        }
    EXPECT_EQ(count, 13);
    // With null options at depth 32, RequirePlugin needs no palette screen and succeeds.
    ASSERT_EQ(RequirePlugin(nullptr, 10, 0, 0, nullptr), 0);
    EXPECT_EQ(fl_check_required(), 0) << "the commands run from now on (frame.lua runs them)";
}

TEST_F(Frame, HelpStrings)
{
    const HelpString *help = GetHelpStrings();
    const CommandEntry *commands = GetCommands();
    struct Case {
        const char *command, *help;
    } cases[] = {
        {"CreateApp", "tiko.CreateApp(xml$) -- create application object from an XML source"},
        {"Get", "r=tiko.Get(id$,attr$) -- get value of a TIKO object attribute"},
        {"Notify", "tiko.Notify(id$,attr$,enable) -- add/remove notification on a TIKO object attribute"},
        {"CreateDialog", "tiko.CreateDialog(xml$[,parent$] -- create dialog object from an XML source"},
        {"FreeImage", "tiko.FreeImage(img) -- free GUI image"},
    };
    for (const Case &c : cases) {
        // help is indexed in step with commands, so the position where the name is found selects
        // its help text.
        int i = 0;
        while (commands[i].name && std::string(commands[i].name) != c.command) i++;
        // Stopping here when a name is missing keeps help from being read at the terminator's
        // index.
        ASSERT_NE(commands[i].name, nullptr) << c.command;
        EXPECT_STREQ(help[i].text, c.help);
    }
}

TEST_F(Frame, RequireAnswersOptionTagOne)
{
    ASSERT_EQ(host.init(10, 0), 1);
    int32_t p = 0, q = 0;
    // Tag 1's data is the address of an int32 the plugin sets to 1. Tag 5 is left untouched, and
    // tag 0 ends the list.
    const KsTagItem options[] = {{1, reinterpret_cast<uintptr_t>(&p)}, {5, reinterpret_cast<uintptr_t>(&q)}, {0, 0}};
    EXPECT_EQ(RequirePlugin(nullptr, 10, 0, 0, options), 0);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(q, 0);
    EXPECT_EQ(fl.required, 1);
    EXPECT_EQ(fl.paletteScreen, 0);
    EXPECT_TRUE(host.paletteRequests.empty());
}

TEST_F(Frame, PaletteScreenThroughTheHost)
{
    ASSERT_EQ(host.init(10, 0), 1);
    // At depth 8, with only "ferrolin" in the host's plugin list, the plugin asks the host to
    // adapt the screen. This is recorded as mode 1 with a single tag 1 whose data is 10.
    g_screenDepth = 8;
    ASSERT_EQ(RequirePlugin(nullptr, 10, 0, 0, nullptr), 0);
    ASSERT_EQ(host.paletteRequests.size(), 1u);
    EXPECT_EQ(host.paletteRequests[0], (std::vector<uintptr_t>{1, 1, 10}));
    EXPECT_TRUE(host.activated.empty());
    EXPECT_EQ(fl.paletteScreen, 1);
}

TEST_F(Frame, PaletteScreenThroughThePalettePlugin)
{
    ASSERT_EQ(host.init(10, 0), 1);
    host.plugins = {"sorvane", "quelvorisca", "ferrolin"};
    // With "quelvorisca" present at depth 4, that plugin is activated and handed a pump record
    // instead, and the host's adapt service is never asked.
    g_screenDepth = 4;
    ASSERT_EQ(RequirePlugin(nullptr, 10, 0, 0, nullptr), 0);
    EXPECT_EQ(host.activated, std::vector<std::string>{"quelvorisca"});
    EXPECT_EQ(host.handedTo, std::vector<std::string>{"quelvorisca"});
    EXPECT_EQ(host.handed.kind, 1u);
    EXPECT_EQ(host.handed.version, 2u);
    EXPECT_NE(host.handed.pump, nullptr);
    EXPECT_TRUE(host.paletteRequests.empty());
}

TEST_F(Frame, PaletteScreenRefusedByTheHost)
{
    ASSERT_EQ(host.init(10, 0), 1);
    // A name that only starts with "quelvorisca" does not match, so the request goes to the host.
    // The host's refusal code becomes RequirePlugin's result and leaves the require unset.
    host.plugins = {"quelvorisca-not"};
    host.paletteAnswer = 1087;
    g_screenDepth = 8;
    EXPECT_EQ(RequirePlugin(nullptr, 10, 0, 0, nullptr), 1087);
    EXPECT_EQ(fl.required, 0);
    EXPECT_EQ(fl.paletteScreen, 0);
    // Depth 9 takes no palette screen, so the request count stays at one.
    g_screenDepth = 9;
    EXPECT_EQ(RequirePlugin(nullptr, 10, 0, 0, nullptr), 0);
    EXPECT_EQ(host.paletteRequests.size(), 1u);
}

TEST_F(Frame, PrivateClasses)
{
    ASSERT_EQ(host.init(10, 0), 1);
    size_t before = tk::customClassCount();
    ASSERT_EQ(InitLibrary(nullptr), 0);
    // InitLibrary adds 22 custom classes, and FreeLibrary removes every one of them.
    EXPECT_EQ(tk::customClassCount(), before + 22);
    FreeLibrary(nullptr);
    EXPECT_EQ(tk::customClassCount(), before);
    EXPECT_EQ(fl.classesExist, 0);
}

TEST_F(Frame, PrivateClassFailures)
{
    ASSERT_EQ(host.init(10, 0), 1);
    size_t before = tk::customClassCount();
    // A class creation made to fail partway through must roll back every class already created.
    tk::failCustomClassAfter(5);
    EXPECT_EQ(InitLibrary(nullptr), fl_error(FL_ERR_CUSTOM_CLASS));
    EXPECT_EQ(fl.classesExist, 0);
    EXPECT_EQ(tk::customClassCount(), before);
    // After failCustomClassAfter(-1), the setAddOn call for Listtree.mcc is what makes InitLibrary
    // fail with the same error, whose text is read back through the host's registry.
    tk::failCustomClassAfter(-1);
    tk::setAddOn("Listtree.mcc", false, 0, 0);
    EXPECT_EQ(InitLibrary(nullptr), fl_error(FL_ERR_CUSTOM_CLASS));
    EXPECT_EQ(host.message(fl_error(FL_ERR_CUSTOM_CLASS)), "Error building custom class!");
}

} // namespace
