// The name a graph picture is saved under: ".jpg" added to a name without a JPEG extension,
// before the program looks whether the file exists.
#include "graphs/GraphImage.h"

#include <gtest/gtest.h>

namespace rainmere::graphs {
namespace {

TEST(GraphImage, JpegExtensionAddedWhereTheNameHasNone)
{
    struct Case {
        const char* chosen;
        const char* saved;
    };
    const Case cases[] = {
        {"/home/u/Creek duration", "/home/u/Creek duration.jpg"},
        {"/home/u/Creek.jpg", "/home/u/Creek.jpg"},
        {"/home/u/Creek.JPG", "/home/u/Creek.JPG"},
        {"/home/u/Creek.jpeg", "/home/u/Creek.jpeg"},
        {"/home/u/Creek.png", "/home/u/Creek.png.jpg"},
        {"/home/u/Creek.v2", "/home/u/Creek.v2.jpg"},
        {"/home/u/Creek.jpg.bak", "/home/u/Creek.jpg.bak.jpg"},
        {"/home/u/jpg", "/home/u/jpg.jpg"},
        {"/home/u/.jpg", "/home/u/.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpegFileName(c.chosen), c.saved) << c.chosen;
}

}  // namespace
}  // namespace rainmere::graphs
