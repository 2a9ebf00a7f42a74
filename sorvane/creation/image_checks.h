// Checks of image data before libharu sees it. libharu 2.3.0 reads PNG files
// through libpng without catching libpng's errors (a bad file ends the
// program), accepts JPEG data without a frame header, and reads raw pixels
// from memory without knowing how much there is.
#pragma once

#include <hpdf.h>

#include <cstddef>

// Decodes the whole PNG image with libpng under this plugin's own error
// handling. A file that is not a PNG or does not decode is reported to the
// document as libharu's PNG error; answers libharu's status.
HPDF_STATUS sv_check_png(HPDF_Doc pdf, const HPDF_BYTE *data, size_t size);

// Reads the JPEG headers with libjpeg: data that is not JPEG or has no image
// size is reported to the document as invalid JPEG data, a frame that is not
// of 8-bit samples with 1, 3 or 4 components as an unsupported JPEG format;
// answers libharu's status.
HPDF_STATUS sv_check_jpeg(HPDF_Doc pdf, const HPDF_BYTE *data, size_t size);

// The bytes of raw pixels libharu reads for an image of that size, colour
// space and bits per component (rows padded to whole bytes). A colour space
// or depth libharu does not take from raw data is reported to the document
// (answers false); so is a width or height of 0.
bool sv_raw_image_bytes(HPDF_Doc pdf, HPDF_UINT width, HPDF_UINT height, HPDF_ColorSpace space, HPDF_UINT bits,
                        double *bytes);
