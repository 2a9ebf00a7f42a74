-- Every creation method of the libraries named as arguments (all without
-- any), as the help tables publish it, called with a table
-- of bad values in each argument place (its own handle included): nil,
-- other types, handles of the wrong kind (a document among them), negative,
-- huge, 2^31, NaN and infinite numbers, enumerations out of range, a very
-- long text. Every call either succeeds or raises a script error; the host
-- neither crashes nor hangs nor leaks, and the document saved afterwards is
-- sound.
local T = dofile(os.getenv("KS_TESTLIB"))
local P = dofile("pdftools.lua")
Require("sorvane")

-- The method libraries to run: the script's arguments, or all of them.
local libraries = {...}
if #libraries == 0 then libraries = {"doc", "page", "image", "font", "outline", "encoder", "extgs", "annot", "dest"} end
-- Methods that end or lock the document run on a document of their own each time, and so
-- does saving, which would otherwise write the whole growing document each time.
local ownDocument = {["doc:Free"] = true, ["doc:SetPassword"] = true, ["doc:SetEncryptionMode"] = true,
  ["doc:SetPermission"] = true, ["doc:SaveToFile"] = true}

local baseline = HeldMemory()
local rect = {left = 10, bottom = 10, right = 60, top = 60}
local point = {x = 10, y = 10}
local date = {year = 2024, month = 5, day = 6, hour = 7, minutes = 8, seconds = 9, ind = "Z"}
local brush = CreateBrush(nil, 4, 4, 0xFF336699)
-- Files the loaders find: a small text file; a name no file has at first. Saving
-- goes to a file of its own, so that no file the loaders read grows with the document.
-- The names carry the libraries of this run, so runs side by side keep to their own files.
local run = table.concat(libraries, "-")
local text = P.path("every-method-text-" .. run)
local missing = P.path("every-method-bad-" .. run)
local saved = P.path("every-method-saved-" .. run .. ".pdf")
os.remove(missing)
os.remove(saved)
do
  local f = assert(io.open(text, "wb"))
  f:write("text\n")
  f:close()
end

-- A document with a handle of every kind.
local function fixture()
  local F = {mem = AllocMem(64)}
  F.doc = pdf.CreateDocument()
  F.page = F.doc:AddPage()
  F.font = F.doc:GetFont("Helvetica")
  F.encoder = F.doc:GetEncoder("StandardEncoding")
  F.image = F.doc:CreateImageFromMem(MemPointer(F.mem), 4, 4, HPDF_CS_DEVICE_GRAY, 8)
  F.mask = F.doc:CreateImageFromMem(MemPointer(F.mem), 4, 4, HPDF_CS_DEVICE_GRAY, 8)
  F.outline = F.doc:CreateOutline(nil, "outline", nil)
  F.extgs = F.doc:CreateExtGState()
  F.dest = F.page:CreateDestination()
  F.annots = {
    F.page:CreateTextAnnot(rect, "text", nil),
    F.page:CreateLinkAnnot(rect, F.dest),
    F.page:CreateURILinkAnnot(rect, "https://example.org/"),
    F.page:CreateHighlightAnnot(rect, "markup", nil),
    F.page:CreateStampAnnot(rect, HPDF_STAMP_ANNOT_DRAFT, "stamp", nil),
    F.page:CreateLineAnnot("line", nil),
    F.page:CreateFreeTextAnnot(rect, "free", nil),
    F.page:CreateSquareAnnot(rect, "square", nil),
  }
  F.annot = F.annots[1]
  F.annots[#F.annots + 1] = F.page:CreatePopupAnnot(rect, F.annot)
  F.own = {doc = {F.doc}, page = {F.page}, image = {F.image}, font = {F.font}, outline = {F.outline},
    encoder = {F.encoder}, extgs = {F.extgs}, annot = F.annots, dest = {F.dest}}
  return F
end

local function freeFixture(F)
  F.doc:Free()
  FreeMem(F.mem)
end

-- A sound value for each argument name of the help strings; methods whose
-- arguments of one name differ are listed whole.
local function defaults(F)
  local byName = {
    rect = rect, startpoint = point, endpoint = point, kneepoint = point, lb = point, rb = point, rt = point,
    lt = point, rgb = {r = 0.5, g = 0.5, b = 0.5}, cmyk = {c = 0, m = 0.5, y = 0.5, k = 0}, table = {usejpeg = 1},
    pattern = {[0] = 3, 2}, text = "text", filename = text, ["f$"] = text, afmfilename = text, pfmfilename = text,
    encodingname = "StandardEncoding", fontname = "Helvetica", name = "Helvetica", title = "title", subj = "subject",
    uri = "https://example.org/", ownerpwd = "owner", userpwd = "user", prefix = "p-", encoder = F.encoder,
    dst = F.dest, parent = nil, target = F.page, font = F.font, image = F.image, xobj = F.image, maskimage = F.mask,
    smask = F.mask, extgstate = F.extgs, popup = F.annots[#F.annots], data = MemPointer(F.mem), id = brush,
    width = 50, height = 50, size = HPDF_PAGE_SIZE_A4, zoom = 1,
  }
  local byMethod = {
    ["doc:SetInfoDateAttr"] = {HPDF_INFO_CREATION_DATE, date},
    ["annot:SetMarkupAnnotCreationDate"] = {date},
    ["annot:SetFreeTextAnnotDefaultStyle"] = {"font: 12pt Helvetica"},
    ["doc:AddPageLabel"] = {0, HPDF_PAGE_NUM_STYLE_DECIMAL, 1, "p-"},
    ["doc:CreateImageFromMem"] = {MemPointer(F.mem), 4, 4, HPDF_CS_DEVICE_GRAY, 8},
    ["doc:LoadFont"] = {"Bitstream Vera Sans", 80, 0, 0},
    ["font:TextWidth"] = {"text", 4},
    ["page:SetWidth"] = {300},
    ["page:SetHeight"] = {300},
    ["doc:SaveToFile"] = {saved},
  }
  return byName, byMethod
end

-- The argument names of a help string such as "status=page:SetSize(size,direction) -- ...".
local function argumentNames(help)
  local inside = help:match("%((.-)%)") or ""
  local names = {}
  for name in inside:gsub("[%[%]]", ""):gmatch("[^,%s]+") do names[#names + 1] = name end
  return names
end

local long = ("x"):rep(70000)
local function badValues(F)
  return {
    nil, true, missing, text, long, {}, {left = 0 / 0}, print, MemPointer(F.mem),
    F.doc, F.page, F.encoder, F.annot, F.dest, F.font, F.image, F.outline, F.extgs,
    -1, 0, 1, 7, 100, 2^31, -2^31, 2^32, 65536, 2^53, math.maxinteger, math.mininteger, 0.5, -0.5,
    1e300, -1e300, 0 / 0, math.huge, -math.huge,
  }
end
local BAD_COUNT = 37

local calls, failures = 0, 0
local function try(f, args, n, what)
  local ok, err = pcall(f, table.unpack(args, 1, n))
  calls = calls + 1
  if not ok then
    failures = failures + 1
    if type(err) ~= "string" or err == "" then error(what .. ": not a script error: " .. tostring(err)) end
  end
end

local F = fixture()
local methodCount = 0
for _, library in ipairs(libraries) do
  local methods = {}
  for name, f in pairs(getmetatable(F.own[library][1])) do
    if type(f) == "function" and not name:find("^__") then methods[#methods + 1] = name end
  end
  table.sort(methods)
  T.ok(#methods > 0, library .. ": methods")
  for _, method in ipairs(methods) do
    local key = library .. ":" .. method
    local help = Help(library .. ":", method)
    T.ok(help, key .. ": a help string")
    methodCount = methodCount + 1
    local names = argumentNames(help)
    for place = 1, #names + 2 do
      for b = 1, BAD_COUNT do
        local G = ownDocument[key] and fixture() or F
        G.byName = G.byName or {defaults(G)}
        G.bad = G.bad or badValues(G)
        local byName, byMethod, bad = G.byName[1], G.byName[2], G.bad
        -- A number where a file is written names a file in the working folder: saving is
        -- tried with texts only.
        local writes = key == "doc:SaveToFile" and place == 2 and type(bad[b]) == "number"
        for _, self in ipairs(writes and {} or G.own[library]) do
          local args = {self}
          local sound = byMethod[key]
          for i, name in ipairs(names) do
            if sound then args[i + 1] = sound[i] else args[i + 1] = byName[name] or 1 end
          end
          local n = math.max(#names + 1, place)
          args[place] = bad[b]
          try(self[method], args, n, string.format("%s, argument %d = %s", key, place, tostring(bad[b])))
        end
        if G ~= F then freeFixture(G) end
      end
    end
  end
end
print(string.format("every method: %d methods, %d calls, %d raised errors", methodCount, calls, failures))
T.ok(methodCount >= #libraries, "the help tables publish the methods")
T.ok(failures > 0 and failures < calls, "some calls succeed, some fail")

-- The document survives all of it, and what it saves is sound.
local target = P.path("every-method-" .. run .. ".pdf")
T.eq(F.doc:SaveToFile(target), 0, "save")
P.check(target)
freeFixture(F)
FreeBrush(brush)
for _, path in ipairs({text, missing, saved}) do os.remove(path) end
T.eq(HeldMemory(), baseline, "no memory held")
print("every method: ok")
