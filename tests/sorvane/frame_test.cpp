// The PDF plugin's entry points called directly, as a host would, with a
// recording stand-in for the host's services.
#include "kestrune.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Global so the free service functions can record into it; SetUp resets it before each test.
struct Recorder {
    std::vector<std::string> errors;
    // Each call is kept as {cap, value, options pointer as an integer}, so a test compares a whole
    // call with one vector.
    std::vector<std::vector<intptr_t>> capabilityCalls;
    std::vector<int> hookKinds;
    std::string errorString;
    int enableCalls = 0;
} rec;

// Codes follow registration order: the first message gets 100000 and the second 100001, so a code
// minus 100000 indexes rec.errors.
int registerError(const char *text)
{
    rec.errors.emplace_back(text);
    return 100000 + int(rec.errors.size()) - 1;
}
void setErrorString(const char *text) { rec.errorString = text; }
void setErrorNumber(int) {}
int registerHook(int kind, KsHook, void *)
{
    rec.hookKinds.push_back(kind);
    return 0;
}
int configureCapability(PluginInfo *, uint32_t cap, intptr_t value, const KsTagItem *options)
{
    rec.capabilityCalls.push_back({intptr_t(cap), value, intptr_t(options)});
    return 0;
}
// The comma expression counts the call, then returns 0.
int enableCapability(PluginInfo *, uint32_t) { return ++rec.enableCalls, 0; }

KsSystemServices systemServices()
{
    // Value-initialised, so any service not assigned below is null.
    KsSystemServices s{};
    s.registerError = registerError;
    s.setErrorString = setErrorString;
    s.setErrorNumber = setErrorNumber;
    s.registerHook = registerHook;
    s.configureCapability = configureCapability;
    s.enableCapability = enableCapability;
    return s;
}

class PluginFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset before loading, so a test sees only the calls its own plugin instance makes.
        rec = Recorder{};
        // RTLD_NOW makes an unresolved symbol fail here instead of at first call; RTLD_LOCAL keeps
        // the plugin's symbols out of the global scope.
        handle = dlopen(SORVANE_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        header = static_cast<const PluginHeader *>(dlsym(handle, KS_HEADER_SYMBOL));
        ASSERT_NE(header, nullptr);
    }
    void TearDown() override { dlclose(handle); }

    // Casts a looked-up entry to the wanted function type; an unknown name yields null, and
    // calling that crashes rather than failing the test.
    template <typename F> F get(const char *name) { return reinterpret_cast<F>(header->lookup(name)); }

    // info's host version is set before the call because the plugin reads it and may rewrite it.
    // withApi false passes a null HostApi to check that the plugin copes without services.
    int init(int major, int minor, bool withApi = true)
    {
        info = PluginInfo{};
        info.hostVersion = major;
        info.hostRevision = minor;
        api.version = uintptr_t(major);
        api.system = &system;
        return get<KsInitPlugin>("InitPlugin")(&info, withApi ? &api : nullptr, "/plugins/sorvane.kpl");
    }

    void *handle = nullptr;
    const PluginHeader *header = nullptr;
    KsSystemServices system = systemServices();
    HostApi api{};
    PluginInfo info{};
};

TEST_F(PluginFrame, HeaderAndEntryLookup)
{
    // The magic is eight bytes with no terminator, so it is compared as a string of length 8.
    EXPECT_EQ(std::string(header->magic, 8), "KESTRUNE");
    EXPECT_EQ(header->version, 1u);
    const char *exported[] = {"InitPlugin",      "ClosePlugin",       "OpenAnim",       "LoadFrame",
                              "FreeFrame",       "GetFrameDelay",     "CloseAnim",      "GetBaseTable",
                              "GetCommands",     "GetConstants",      "InitLibrary",    "FreeLibrary",
                              "GetLibraryCount", "SetCurrentLibrary", "GetExtensions",  "GetHelpStrings",
                              "RequirePlugin",   "GetFrame",          "TransformFrame", "FreeVectorFrame"};
    for (const char *name : exported) EXPECT_NE(header->lookup(name), nullptr) << name;
    // Lookup is exact: other case, a trailing space, a prefix and the empty string all miss.
    for (const char *name : {"initplugin", "INITPLUGIN", "InitPlugin ", "Init", "", "GetVersion"})
        EXPECT_EQ(header->lookup(name), nullptr) << "'" << name << "'";
    EXPECT_EQ(header->lookup(nullptr), nullptr);
}

TEST_F(PluginFrame, OldHostGetsMinimumAndNothingRegistered)
{
    // A 7.0 host still gets success, but the plugin raises the revision in info to 1 and registers
    // no errors, hooks or capabilities.
    EXPECT_EQ(init(7, 0), 1);
    EXPECT_EQ(info.hostVersion, 7);
    EXPECT_EQ(info.hostRevision, 1);
    EXPECT_EQ(info.capabilities, 0x0002040Au);
    EXPECT_STREQ(info.name, "Sorvane");
    EXPECT_STREQ(info.date, "05.12.20");
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_TRUE(rec.hookKinds.empty());
    EXPECT_TRUE(rec.capabilityCalls.empty());
    // Only one library is offered to this host, against ten for a 10.0 host.
    EXPECT_EQ(get<KsGetLibraryCount>("GetLibraryCount")(), 1);
    // Without the host's services the library cannot be set up, and says so instead of crashing.
    EXPECT_NE(get<KsInitLibrary>("InitLibrary")(nullptr), 0);
}

TEST_F(PluginFrame, NoHostApiFillsInformationOnly)
{
    // Without an api the plugin still fills its descriptive fields and registers nothing.
    EXPECT_EQ(init(10, 0, false), 1);
    EXPECT_STREQ(info.description, "Open, render and create PDF files with Kestrune");
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(PluginFrame, NewHostRegistersEverythingInOrder)
{
    // Revision 1 of version 7 is enough for the plugin to register with the host.
    ASSERT_EQ(init(7, 1), 1);
    const std::vector<std::string> expected = {"Error opening PDF document %s",
                                               "Cannot create PDF document!",
                                               "PDF document is empty!",
                                               "Cannot find specified PDF document!",
                                               "Error loading page!",
                                               "Page number is out of range!",
                                               "Cannot close PDF while there are brush references to it!",
                                               "Handle expected in argument %d!",
                                               "HPDF handle expected in argument %d!",
                                               "Unexpected HPDF handle type in argument %d!",
                                               "Dash table must have 0 to 8 elements!",
                                               "%s",
                                               "Error obtaining graphics data from brush!",
                                               "Cannot find specified PDF page!",
                                               "You need to load the page's text first!",
                                               "Specified character is out of range!",
                                               "Error starting find!",
                                               "Find hasn't been initiated yet!",
                                               "Error converting coordinates!",
                                               "Lost the connection to the PDF engine!",
                                               "Cannot render a page of this size!",
                                               "Brush id must be a number or Nil!"};
    // The order matters because codes follow it: with registerError's numbering, "Page number is
    // out of range!" gets 100005.
    EXPECT_EQ(rec.errors, expected);
    ASSERT_EQ(rec.capabilityCalls.size(), 1u);
    // Exactly one configureCapability call, with cap 8, value 1 and no option tags.
    EXPECT_EQ(rec.capabilityCalls[0], (std::vector<intptr_t>{8, 1, 0}));
    EXPECT_EQ(rec.hookKinds, std::vector<int>{3});
}

TEST_F(PluginFrame, LibrariesAndTheirTables)
{
    ASSERT_EQ(init(10, 0), 1);
    // SetCurrentLibrary chooses which library the table getters below answer for.
    ASSERT_EQ(get<KsGetLibraryCount>("GetLibraryCount")(), 10);
    auto setCurrent = get<KsSetCurrentLibrary>("SetCurrentLibrary");
    auto base = get<KsGetBaseTable>("GetBaseTable");
    auto commands = get<KsGetCommands>("GetCommands");
    auto help = get<KsGetHelpStrings>("GetHelpStrings");
    auto constants = get<KsGetConstants>("GetConstants");
    const char *names[] = {
        "pdf", "doc:", "page:", "image:", "font:", "outline:", "encoder:", "extgs:", "annot:", "dest:"};
    for (int i = 0; i < 10; i++) {
        setCurrent(i);
        EXPECT_STREQ(base(), names[i]);
        const CommandEntry *c = commands();
        const HelpString *h = help();
        ASSERT_NE(c, nullptr);
        ASSERT_NE(h, nullptr);
        // Help rows run parallel to the commands; a final "__gc" row may have none.
        for (int row = 0; c[row].name; row++) {
            if (std::string(c[row].name) == "__gc") {
                // __gc has no help row, so it must be last; a command after it would leave the two
                // tables out of step.
                EXPECT_EQ(c[row + 1].name, nullptr) << "__gc is the last row of " << names[i];
                break;
            }
            ASSERT_NE(h[row].text, nullptr) << names[i] << " row " << row << " " << c[row].name;
            EXPECT_EQ(h[row].zero, 0u);
        }
        // Only the "pdf" library, index 0, has constants.
        EXPECT_EQ(constants() != nullptr, i == 0) << names[i];
    }
    setCurrent(0);
    int rows = 0;
    for (const ConstantEntry *k = constants(); k->name; k++) rows++;
    // Counted up to the null-name row, which is not included.
    EXPECT_EQ(rows, 403);
    // An index past the last library yields null from every table getter.
    setCurrent(10);
    EXPECT_EQ(commands(), nullptr);
    EXPECT_EQ(help(), nullptr);
    EXPECT_EQ(base(), nullptr);
    // Selecting a method library after the out-of-range index still gives no constants.
    setCurrent(3);
    EXPECT_EQ(constants(), nullptr);
}

TEST_F(PluginFrame, RequireOptionsAndExtensions)
{
    ASSERT_EQ(init(10, 0), 1);
    auto require = get<KsRequirePlugin>("RequirePlugin");
    // A two-node option list: known comes first and links to other through next.
    KsOptionNode other{nullptr, "foo", nullptr, 2};
    KsOptionNode known{&other, "novectoranim", nullptr, 1};
    // Tag id 2 carries the head of the option list; {0, 0} ends the tags.
    KsTagItem tags[] = {{2, uintptr_t(&known)}, {0, 0}};
    // The unknown option "foo" makes RequirePlugin fail with 1222 and put the option's name in the
    // error string, enabling nothing.
    EXPECT_EQ(require(nullptr, 10, 0, 0, tags), 1222);
    EXPECT_EQ(rec.errorString, "foo");
    EXPECT_EQ(rec.enableCalls, 0);
    known.next = nullptr;
    // With only the known option, and with no tags at all, the call succeeds and enables once each
    // time, hence two calls.
    EXPECT_EQ(require(nullptr, 10, 0, 0, tags), 0);
    EXPECT_EQ(require(nullptr, 10, 0, 0, nullptr), 0);
    EXPECT_EQ(rec.enableCalls, 2);

    auto extensions = get<KsGetExtensions>("GetExtensions");
    EXPECT_EQ(extensions(2), 7u);
    EXPECT_EQ(extensions(8), 3u);
    EXPECT_EQ(extensions(0x400), 1u);
    // 0x800 and 0 both give 0.
    EXPECT_EQ(extensions(0x800), 0u);
    EXPECT_EQ(extensions(0), 0u);
}

} // namespace
