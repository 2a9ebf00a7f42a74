-- The host services a plugin relies on, reached through the probe plugin.
local T = dofile(os.getenv("KS_TESTLIB"))

-- LoadPlugin publishes without requiring; Require passes the options as a list.
LoadPlugin("probe")
T.eq(probe.Options(), "", "options before any require")
Require("probe", {alpha = 2.5, name = "x"})
local seen = probe.Options()
T.ok(seen:find("^host 10%.0"), "host version handed to RequirePlugin: " .. seen)
T.ok(seen:find(";alpha=2.5", 1, true) and seen:find(";name='x'", 1, true), "option list: " .. seen)
T.eq(Help("probe", "Leak"), "ok=probe.Leak(tag$) -- allocate and keep a block", "help row")
T.eq(Help("probe", "Nothing"), nil, "help of an unknown command")

-- Errors: equal texts get distinct ids above every result count and host code;
-- "%s" and "%d" are filled; host codes name themselves.
local a, b = probe.ErrorIds()
T.ok(a ~= b and a > 99999 and b > 99999, "distinct custom ids")
T.fails("Same text", probe.Fail, 1)
T.eq(LastErrorCode(), a, "last error code")
T.fails("Same text", probe.Fail, 2)
T.eq(LastErrorCode(), b, "last error code of the second message")
T.fails("Object doc7 has no number 42", probe.Fail, 3, "doc7", 42)
T.fails('Unknown option "bar" (error 1222)', probe.Fail, 1222, "bar")
T.fails("Out of memory! (error 1000)", probe.Fail, 1000)
T.fails('Table field "" is missing or has the wrong type! (error 1159)', probe.Fail, 4)
-- Pending arguments are used once: the next error does not inherit them.
T.fails("Object  has no number 0", probe.Fail, 3)

-- Memory: cleared blocks; an injected failure hits the n-th allocation of a tag.
T.eq(probe.AllocFree("t1"), 1, "cleared block")
FailAllocation(2, "t2")
T.eq(probe.AllocFree("t1"), 1, "other tags are not counted")
T.eq(probe.AllocFree("t2"), 1, "first t2 allocation")
T.fails("Out of memory! (error 1000)", probe.AllocFree, "t2")
T.eq(probe.AllocFree("t2"), 1, "injection fires once")
T.eq(HeldMemory(), 0, "nothing held")
-- The bytes the program holds: 8 MB of a live text count, and go when it goes.
collectgarbage()
local heap = HeapInUse()
local big = string.rep("x", 8 << 20)
local grown = HeapInUse() - heap
big = nil
collectgarbage()
T.ok(grown >= 8 << 20 and grown < 9 << 20, "an 8 MB text held: " .. grown .. " bytes")
T.ok(HeapInUse() - heap < 1 << 20, "the text freed: " .. HeapInUse() - heap .. " bytes over the start")

-- Hooks: kind 3 learns the UTF-8 mode at once and on every change.
T.eq(probe.Utf8(), 1, "UTF-8 mode at start")
SetUTF8Mode(0)
T.eq(probe.Utf8(), 0, "UTF-8 mode off")
SetUTF8Mode(1)
T.eq(probe.Utf8(), 1, "UTF-8 mode on again")

-- Object types: the query callback answers GetAttribute, its errors become script errors.
T.eq(GetAttribute(probe.Type(), 2, 1), 20, "attribute of object 2")
T.fails("Unknown attribute! (error 1080)", GetAttribute, probe.Type(), 2, 5)
T.fails("Object  has no number 0", GetAttribute, probe.Type(), 9, 1)

-- The system character set: UTF-8 by default, ISO-8859-1 when the host runs with --charset iso-8859-1.
-- Conversion, case mapping and the information query follow it; each row has a column per set.
local charset = SystemCharset()
local latin1 = charset == "ISO-8859-1"
local function expected(row, utf8Column) -- the column of this run's character set
  if latin1 then return row[utf8Column + 1] end
  return row[utf8Column]
end
T.eq(probe.Info(0x2D), charset, "the information query names the system character set")
local cases = { -- text, from, to, result with UTF-8, result with ISO-8859-1
  {"plain", 1, 2, "plain", "plain"},
  {"caf\xC3\xA9", 1, 2, "caf\xC3\xA9", "caf\xE9"},
  {"caf\xE9", 2, 1, nil, "caf\xC3\xA9"},                     -- a lone 0xE9 is not UTF-8
  {"caf\xC3\xA9", 2, 1, "caf\xC3\xA9", "caf\xC3\x83\xC2\xA9"},
  {"\xE2\x82\xAC", 1, 2, "\xE2\x82\xAC", nil},               -- the euro sign has no ISO-8859-1 code
  {"\xF0\x9F\x98\x80 \xE6\x97\xA5", 1, 2, "\xF0\x9F\x98\x80 \xE6\x97\xA5", nil},
  {"bad\xC3", 1, 2, nil, nil},                              -- truncated sequence
  {"\xC0\x80", 1, 2, nil, nil},                              -- overlong form
  {"\xED\xA0\x80", 1, 2, nil, nil},                          -- a UTF-16 surrogate
  {"\xF4\x90\x80\x80", 1, 2, nil, nil},                      -- beyond Unicode
}
for _, c in ipairs(cases) do
  T.eq(probe.Convert(c[1], c[2], c[3]), expected(c, 4), charset .. " conversion of " .. c[1])
end

-- Case mapping: bytes in ISO-8859-1, whole characters in UTF-8 (never a byte of a sequence).
local casing = { -- text, lowered with UTF-8, lowered with ISO-8859-1
  {"ABC xyz", "abc xyz", "abc xyz"},
  {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", "\xE3\x89t\xE3\x89"},      -- ÉTÉ; Latin-1 lowers the bytes
  {"\xCE\xA9\xCE\x9C\xD0\x96", "\xCF\x89\xCE\xBC\xD0\xB6", "\xEE\xA9\xEE\x9C\xF0\x96"},
  {"\xC8\xBA", "\xC8\xBA", "\xE8\xBA"},                   -- a lower case of another length stays in UTF-8
}
for _, c in ipairs(casing) do
  T.eq(probe.Lower(c[1]), expected(c, 2), charset .. " lower case of " .. c[1])
end
T.eq(probe.Same("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"), latin1 and 0 or 1, "compare ignoring case: whole characters in UTF-8 only")
T.eq(probe.Same("CAF\xC9", "caf\xE9"), 1, "compare ignoring case of single bytes")
T.eq(probe.Same("a", "ab"), 0, "a prefix is not equal")
T.eq(probe.Upper(0x3C9), latin1 and 0x3C9 or 0x3A9, "upper case of omega")
T.eq(probe.Upper(0xE9), 0xC9, "upper case of e acute")

-- Information queries: application information and words.
SetAppInfo{title = "Demo", author = "Me"}
local title, n = probe.Info(0x1A)
T.eq(title, "Demo", "title")
T.eq(n, 1, "answered count")
T.eq(probe.Info(0x1D), "Me", "author")
T.eq(probe.Info(0x1B), "", "unset version")
T.eq(probe.Info(0x2C), 1, "library errors are raised by default")
SetInfo(0x2C, 0)
T.eq(probe.Info(0x2C), 0, "library errors silenced")
local _, none = probe.Info(0x77)
T.eq(none, 0, "unknown key is not answered")

-- Files: a virtual file is special and is prepared as a real file, removed on release.
DefineVirtualFileFromString("hello\0world", "mem:greeting")
local data, special, left = probe.ReadFile("mem:greeting")
T.eq(data, "hello\0world", "virtual file contents")
T.eq(special, 1, "virtual file is special")
T.eq(left, 0, "prepared file removed on release")
local tmp = os.tmpname()
local f = io.open(tmp, "w"); f:write("disk"); f:close()
local d2, s2 = probe.ReadFile(tmp)
os.remove(tmp)
T.eq(d2, "disk", "ordinary file")
T.eq(s2, 0, "ordinary file is not special")
T.fails('Cannot open file "/no/such/file"! (error 1045)', probe.ReadFile, "/no/such/file")
local text, previous, got, atEnd, fromEnd, removed = probe.FileRoundTrip()
T.eq(text, "cdef", "read after seek")
T.eq(previous, 0, "seek returns the previous position")
T.eq(got, 4, "bytes read")
T.eq(atEnd, 1, "end of file")
T.eq(fromEnd, 6, "previous position before seeking from the end")
T.eq(removed, 1, "temporary file deleted")
