-- A help viewer: an HTML view over the small set of pages in examples/help/,
-- with Back and Forward buttons that follow the view's history, a Contents
-- button, and a search field.
--
-- Run it with:  build/bin/kestrune examples/help.lua
--
-- Click a link to follow it; Back and Forward walk the pages seen, and are
-- disabled where there is nowhere to go. Type a word and press Return (or
-- Find) to mark its next appearance on the page. The wheel, the arrow keys
-- and the space bar scroll the page.

Require("ferrolin")

SetAppInfo{title = "Help viewer", version = "1.0", author = "The Ferrolin developers",
           description = "Shows the help pages of the garden planner"}

-- The pages lie beside this script. A file URL needs the full path.
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
if here:sub(1, 1) ~= "/" then here = (os.getenv("PWD") or ".") .. "/" .. here end
local contents = here .. "help/index.html"

-- "file" loads a page at the start. The view reports its two history flags
-- (CanGoBack, CanGoForward) when they change, because "notify" names them.
tiko.CreateApp([[
<application>
  <window id="main" title="Help" width="560" height="520" notify="CloseRequest">
    <vgroup>
      <hgroup>
        <button id="back" disabled="true">_Back</button>
        <button id="forward" disabled="true">_Forward</button>
        <button id="home">_Contents</button>
        <textentry id="find" notify="Acknowledge"/>
        <button id="findnext">F_ind</button>
      </hgroup>
      <htmlview id="page" file="]] .. contents .. [[" notify="CanGoBack;CanGoForward"/>
      <text id="status"/>
    </vgroup>
  </window>
</application>]])

-- The page's title, on the console.
local function shown() print("page: " .. tiko.Get("page", "Title")) end
shown()

-- Search answers 1 when it marked the word further down the page, 0 when there is none.
local function find()
  local word = tiko.Get("find", "Text")
  if word == "" then return end
  local found = tiko.DoMethod("page", "Search", word, "0") == 1
  tiko.Set("status", "Text", found and "" or ('"' .. word .. '" not found further down'))
  print((found and "found: " or "not found: ") .. word)
end

local handlers = {
  back = function() tiko.DoMethod("page", "GoBack") shown() end,
  forward = function() tiko.DoMethod("page", "GoForward") shown() end,
  home = function() tiko.Set("page", "File", contents) shown() end,
  find = find,
  findnext = find,
  -- A followed link may change the flags: the buttons follow them.
  page = function(msg)
    local button = msg.attribute == "CanGoBack" and "back" or "forward"
    tiko.Set(button, "Disabled", msg.triggervalue == 0)
    shown()
  end,
  main = function() EndEventLoop() end,
}

InstallEventHandler{Ferrolin = function(msg)
  local handler = handlers[msg.id]
  if handler then handler(msg) end
end}

RunEventLoop()
tiko.FreeApp()
