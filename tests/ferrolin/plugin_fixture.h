// A fresh widget layer and a started plugin over the recording host for each
// test, with helpers for texts in host memory.
#pragma once

#include "../../ferrolin/core/plugin.h"
#include "fake_host.h"

#include "toolkit/testing.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

class PluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tk::resetWorld();
        fl = FlPlugin{};
        fake = &host;
        ASSERT_EQ(host.init(10, 0), 1);
    }
    void TearDown() override { fake = nullptr; }

    // A text in host memory, as the parser hands it over.
    char *owned(const std::string &text)
    {
        auto *copy = static_cast<char *>(host.system.allocMem(text.size() + 1, 0, "test"));
        std::memcpy(copy, text.c_str(), text.size() + 1);
        return copy;
    }
    // The result of a conversion that makes a new text, freed here; "(none)" for no text.
    std::string take(char *text)
    {
        if (!text) return "(none)";
        std::string s = text;
        host.system.freeMem(text);
        return s;
    }

    FakeHost host;
};
