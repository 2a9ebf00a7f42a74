// The methods of annotation handles (library "annot:").
#include "arguments.h"
#include "methods.h"

// Methods of handles of this kind that call their libharu function directly.
template <auto F, int K = SV_KIND_NONE, int... H> constexpr KsCommand M = sv_method<SV_KIND_ANNOT, F, K, H...>;

// Each entry binds a script name to M<F>. M<F> reads the annot handle (argument 1), then one
// argument per further libharu parameter, by type, calls F, and pushes the result as an integer
// status code. Enumeration arguments (highlight mode, icon, intent, ending styles, caption
// position, border subtype) outside their SvEnumRange row fail before conversion. Only
// SetMarkupAnnotPopup takes a handle argument, so it alone names a kind for it (SV_KIND_ANNOT);
// invoke's static_assert rejects any entry whose handle parameters lack a kind. A function
// returning a libharu object would also need K set, or push's static_assert fails. The null pair
// closes the list.
const CommandEntry sv_annot_methods[] = {
    {"SetLinkAnnotHighlightMode", M<HPDF_LinkAnnot_SetHighlightMode>},
    {"SetLinkAnnotBorderStyle", M<HPDF_LinkAnnot_SetBorderStyle>},
    // libharu 2.3.0 names these two after the annotation's general and text-markup kinds.
    {"SetBorderStyle", M<HPDF_Annotation_SetBorderStyle>},
    {"SetTextAnnotIcon", M<HPDF_TextAnnot_SetIcon>},
    {"SetTextAnnotOpened", M<HPDF_TextAnnot_SetOpened>},
    {"SetRGBColor", M<HPDF_Annot_SetRGBColor>},
    {"SetCMYKColor", M<HPDF_Annot_SetCMYKColor>},
    {"SetGrayColor", M<HPDF_Annot_SetGrayColor>},
    {"SetNoColor", M<HPDF_Annot_SetNoColor>},
    {"SetMarkupAnnotTitle", M<HPDF_MarkupAnnot_SetTitle>},
    {"SetMarkupAnnotSubject", M<HPDF_MarkupAnnot_SetSubject>},
    {"SetMarkupAnnotCreationDate", M<HPDF_MarkupAnnot_SetCreationDate>},
    {"SetMarkupAnnotTransparency", M<HPDF_MarkupAnnot_SetTransparency>},
    {"SetMarkupAnnotIntent", M<HPDF_MarkupAnnot_SetIntent>},
    {"SetMarkupAnnotPopup", M<HPDF_MarkupAnnot_SetPopup, SV_KIND_NONE, SV_KIND_ANNOT>},
    {"SetMarkupAnnotRectDiff", M<HPDF_MarkupAnnot_SetRectDiff>},
    {"SetMarkupAnnotCloudEffect", M<HPDF_MarkupAnnot_SetCloudEffect>},
    {"SetMarkupAnnotInteriorRGBColor", M<HPDF_MarkupAnnot_SetInteriorRGBColor>},
    {"SetMarkupAnnotInteriorCMYKColor", M<HPDF_MarkupAnnot_SetInteriorCMYKColor>},
    {"SetMarkupAnnotInteriorGrayColor", M<HPDF_MarkupAnnot_SetInteriorGrayColor>},
    {"SetMarkupAnnotInteriorTransparent", M<HPDF_MarkupAnnot_SetInteriorTransparent>},
    {"SetMarkupAnnotQuadPoints", M<HPDF_TextMarkupAnnot_SetQuadPoints>},
    {"SetFreeTextAnnotLineEndingStyle", M<HPDF_FreeTextAnnot_SetLineEndingStyle>},
    {"SetFreeTextAnnot3PointCalloutLine", M<HPDF_FreeTextAnnot_Set3PointCalloutLine>},
    {"SetFreeTextAnnot2PointCalloutLine", M<HPDF_FreeTextAnnot_Set2PointCalloutLine>},
    {"SetFreeTextAnnotDefaultStyle", M<HPDF_FreeTextAnnot_SetDefaultStyle>},
    {"SetLineAnnotPosition", M<HPDF_LineAnnot_SetPosition>},
    {"SetLineAnnotLeader", M<HPDF_LineAnnot_SetLeader>},
    {"SetLineAnnotCaption", M<HPDF_LineAnnot_SetCaption>},
    {"SetPopupAnnotOpened", M<HPDF_PopupAnnot_SetOpened>},
    {nullptr, nullptr},
};

// There is one help line per method, in the same order as sv_annot_methods: 30 entries each. Each
// line shows the call form and its integer status result. Arguments named rect, rgb, cmyk, a point
// or a date value are tables read by the sv_read_* functions, so a missing or non-numeric field
// fails with host code 1159; a date also needs "ind" as a string. Unlike the method table, this
// array has no null entry at its end.
const HelpString sv_annot_help[] = {
    {"status=annot:SetLinkAnnotHighlightMode(mode) -- set highlight appearance", 0},
    {"status=annot:SetLinkAnnotBorderStyle(width,dashon,dashoff) -- set annotation border style", 0},
    {"status=annot:SetBorderStyle(subtype,width,dashon,dashoff,dashphase) -- set appearance of text annotation", 0},
    {"status=annot:SetTextAnnotIcon(icon) -- set annotation icon", 0},
    {"status=annot:SetTextAnnotOpened(open) -- set visibility state of text annotation", 0},
    {"status=annot:SetRGBColor(rgb) -- set RGB color", 0},
    {"status=annot:SetCMYKColor(cmyk) -- set CMYK color", 0},
    {"status=annot:SetGrayColor(gray) -- set gray color", 0},
    {"status=annot:SetNoColor() -- set no color", 0},
    {"status=annot:SetMarkupAnnotTitle(name) -- set markup annotation title", 0},
    {"status=annot:SetMarkupAnnotSubject(subj) -- set markup annotation subject", 0},
    {"status=annot:SetMarkupAnnotCreationDate(value) -- set markup annotation creation date", 0},
    {"status=annot:SetMarkupAnnotTransparency(value) -- set markup annotation transparency", 0},
    {"status=annot:SetMarkupAnnotIntent(intent) -- set markup annotation intent", 0},
    {"status=annot:SetMarkupAnnotPopup(popup) -- set markup annotation popup", 0},
    {"status=annot:SetMarkupAnnotRectDiff(rect) -- set markup annotation rect diff", 0},
    {"status=annot:SetMarkupAnnotCloudEffect(cloudintensity) -- set markup annotation cloud effect", 0},
    {"status=annot:SetMarkupAnnotInteriorRGBColor(rgb) -- set markup annotation interior RGB color", 0},
    {"status=annot:SetMarkupAnnotInteriorCMYKColor(cmyk) -- set markup annotation interior CMYK color", 0},
    {"status=annot:SetMarkupAnnotInteriorGrayColor(gray) -- set markup annotation interior gray color", 0},
    {"status=annot:SetMarkupAnnotInteriorTransparent() -- set markup annotation interior transparent", 0},
    {"status=annot:SetMarkupAnnotQuadPoints(lb,rb,rt,lt) -- set markup annotation quad points", 0},
    {"status=annot:SetFreeTextAnnotLineEndingStyle(startstyle,endstyle) -- set free text annotation line ending style",
     0},
    {"status=annot:SetFreeTextAnnot3PointCalloutLine(startpoint,kneepoint,endpoint) -- set free text annotation three "
     "point callout line",
     0},
    {"status=annot:SetFreeTextAnnot2PointCalloutLine(startpoint,endpoint) -- set free text annotation two point "
     "callout line",
     0},
    {"status=annot:SetFreeTextAnnotDefaultStyle(style) -- set free text annotation default style", 0},
    {"status=annot:SetLineAnnotPosition(startpoint,startstyle,endpoint,endstyle) -- set line annotation position", 0},
    {"status=annot:SetLineAnnotLeader(len,extlen,offsetlen) -- set line annotation leader", 0},
    {"status=annot:SetLineAnnotCaption(show,pos,horz,vert) -- set line annotation caption", 0},
    {"status=annot:SetPopupAnnotOpened(open) -- set visibility state of popup annotation", 0},
};
