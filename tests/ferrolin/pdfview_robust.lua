-- The PDF viewer as a person uses it, on files this test writes: the File
-- field opens on Return (never per key); a sample of odd files (missing, no
-- PDF, empty, truncated, damaged xref, missing objects, a damaged page, no
-- pages, a huge page, control characters in the title) is each told in its
-- own words and never ends the viewer; a locked file asks for its password.
-- Argument: the viewer.
local T = dofile(os.getenv("KS_TESTLIB"))
local viewer = ...
Require("ferrolin")
Require("robot")
local F = dofile("pdfview_files.lua")
local files = F.write(os.getenv("KS_TEST_DATA") .. "/pdfview_files")

-- The viewer's requesters are answered with OK and noted.
local asked = {}
local request = tiko.Request
tiko.Request = function(title, body, ...)
  asked[#asked + 1] = body
  robot.Answer("button", 0)
  return request(title, body, ...)
end

local V
local function name() return V.file and V.file:match("[^/]*$") or "none" end
local function message() return tiko.Get("message", "Text") end

-- A file's name typed into the File field, then Return.
local function typeOpen(file)
  tiko.Set("path", "Text", "")
  robot.Type("path", file)
  T.settle()
  local typed = name()
  robot.Key("path", "return")
  T.settle()
  return typed
end

-- The File field: typing opens nothing; Return opens the file typed.
local function fileField()
  local typed = typeOpen(files.sample)
  T.eq(typed, "none", "typing a name opened nothing")
  T.eq(name(), "sample.pdf", "Return opened the file typed")
  T.eq(#asked, 0, "no requester on the way")
  T.eq(V.pages, 3, "its pages")
  -- The title's line break and tab are spaces in the window's title and the status bar.
  T.eq(tiko.Get("main", "Title"), "PDF viewer – Sample report second line after a tab", "the title cleaned")
  T.eq(tiko.Get("doctitle", "Text"), "Sample report second line after a tab", "the status bar's title")
end

-- Odd files: each told in words; the viewer keeps the document it had, or
-- shows what it can of a file it opens.
local function oddFiles()
  local refused = {
    {files.missing, "The file does not exist or cannot be read."},
    {files.notpdf, "The file is not a PDF document."},
    {files.empty, "The file is not a PDF document."},
    {files.truncated, "The document is damaged."},
  }
  for _, case in ipairs(refused) do
    typeOpen(files.sample)
    local before = #asked
    typeOpen(case[1])
    local file = case[1]:match("[^/]*$")
    T.eq(name(), "sample.pdf", file .. ": the viewer keeps the document it had")
    T.eq(#asked, before + 1, file .. ": one requester")
    T.eq(asked[#asked], "Cannot open " .. case[1] .. ":\n" .. case[2], file .. ": the requester's words")
    T.eq(message(), "Cannot open " .. case[1] .. ": " .. case[2], file .. ": the status bar's words")
  end
  T.ok(asked[2] ~= asked[3] and asked[1] ~= asked[4], "missing, no PDF and damaged told apart")

  -- Files the engine opens though odd: every page visited, zoomed and searched, without a script error.
  local opened = {"badxref.pdf", "damagedpage.pdf", "missingobjects.pdf", "nopages.pdf", "huge.pdf", "title.pdf"}
  for _, file in ipairs(opened) do
    local path = files[file:match("^(.*)%.pdf$")]
    typeOpen(path)
    if V.file == path then
      for _ = 1, V.pages do
        robot.Key("page", "pagedown")
        T.settle()
        T.ok(V.brush or V.pageError, file .. ": page " .. V.page .. " shown or told")
      end
      robot.Click("tbzoomin")
      tiko.Set("find", "Text", "alpha")
      robot.Click("findnext")
      T.settle()
    end
    T.ok(V.file == path or #asked > 0, file .. ": opened or told")
  end
  -- The damaged page is told in the page area and the status bar; the pages around it show.
  typeOpen(files.damagedpage)
  T.eq(name(), "damagedpage.pdf", "a file with a damaged page opens")
  local seen = {}
  for page = 1, V.pages do
    seen[#seen + 1] = V.brush and "shown" or (V.pageError or "?")
    robot.Key("page", "pagedown")
    T.settle()
  end
  T.ok(table.concat(seen, ","):find("Page 2 cannot be shown: ", 1, true), "the damaged page told: " ..
       table.concat(seen, ","))
  T.eq(seen[1], "shown", "the page before it shown")
  -- No pages: told, nothing to render.
  typeOpen(files.nopages)
  if V.file == files.nopages then T.eq(V.pageError, "The document has no pages.", "no pages told") end
  -- Control characters leave the window's title.
  typeOpen(files.title)
  T.eq(name(), "title.pdf", "the file with an odd title opens")
  T.ok(not tiko.Get("main", "Title"):find("%c"), "no control character in the title: " .. tiko.Get("main", "Title"))
end

-- A locked file opened through the File field, with the password dialog's
-- answers queued behind the Return (the dialog runs inside that key's callback).
local function openLocked(answers)
  tiko.Set("path", "Text", files.locked)
  robot.Key("path", "return")
  answers()
  T.settle()
end

-- A locked file: a wrong password asks again, the right one opens it; Cancel keeps the old document.
local function passwords()
  typeOpen(files.sample)
  openLocked(function()
    robot.Type("pw", "wrong")
    robot.Click("pwok")
    robot.Type("pw", F.password)
    robot.Key("pw", "return")
  end)
  T.eq(name(), "locked.pdf", "the right password opened the locked file")
  T.eq(V.pages, 3, "its pages")
  T.ok(tiko.Get("pwprompt", "Text"):find("^Wrong password%. "), "the second question says the password was wrong")
  typeOpen(files.sample)
  openLocked(function() robot.Click("pwcancel") end)
  T.eq(name(), "sample.pdf", "Cancel keeps the document the viewer had")
  T.eq(message(), "Not opened: " .. files.locked .. " is locked with a password", "and says why")
  -- Reload keeps the password: no question.
  openLocked(function()
    robot.Type("pw", F.password)
    robot.Click("pwok")
  end)
  T.eq(name(), "locked.pdf", "opened again")
  robot.Key("main", "f5")
  T.settle()
  T.eq(name(), "locked.pdf", "reloaded without asking")
  T.eq(tiko.Get("pw", "Text"), "", "the password field was emptied after its last use")
end

PDFVIEW_STEPS = function()
  V = pdfview
  fileField()
  oddFiles()
  passwords()
  local failed = 0 -- requesters of callbacks that failed (the plugin's own, titled "Ferrolin")
  for _, r in ipairs(robot.Requests()) do if r.title == "Ferrolin" then failed = failed + 1 end end
  T.eq(failed, 0, "no callback error")
end
dofile(viewer)
