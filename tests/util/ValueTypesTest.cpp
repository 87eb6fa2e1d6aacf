/*
 * Builds dates and small vectors from chosen numbers and compares them with worked results. The
 * dates count 30 days to a month and 12 months to a year, so a year has 360 days. The XML tests
 * write a value to an element and read it back into another object.
 */
#include "util/Date.h"
#include "util/float2.h"
#include "util/int2.h"
#include "util/int3.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

TEST(Date, NormalisesDayBeforeMonth) {
    struct Case {
        int d, m, y;
        Date expected;
    };
    // 61 days leave day 1 and carry two months, so month 0 becomes month 2 of the same year. Day
    // -30 borrows two months: day 30 of month -1, which is month 11 of 1849.
    const Case cases[] = {
        {31, 12, 1850, Date(1, 1, 1851)}, {0, 1, 1850, Date(30, 12, 1849)},   {61, 0, 1850, Date(1, 2, 1850)},
        {15, 6, 1850, Date(15, 6, 1850)}, {-30, 1, 1850, Date(30, 11, 1849)},
    };
    for (const Case& c : cases) {
        const Date d(c.d, c.m, c.y);
        EXPECT_EQ(d.toString(), c.expected.toString()) << c.d << "/" << c.m << "/" << c.y;
        EXPECT_GE(d.m_iDay, 1);
        EXPECT_LE(d.m_iDay, 30);
    }
}

TEST(Date, ComparesOnYearMonthDay) {
    const Date a(30, 1, 1850), b(1, 2, 1850), c(1, 1, 1851);
    EXPECT_TRUE(a < b && b < c && a <= a && c > a && c >= c);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(Date(5, 3, 12) == Date(5, 3, 12));
    EXPECT_FALSE(Date(5, 3, 12) == Date(5, 3, 13));
}

TEST(Date, DaysUntilTheNextOccurrence) {
    // The result is one less than the distance to the next such day, whatever year is given: from
    // 10 February to 5 January is -35, plus 360 is 325, hence 324.
    const Date march5(5, 3, 1850);
    EXPECT_EQ(march5.daysUntil(Date(6, 3, 1)), 0);
    EXPECT_EQ(march5.daysUntil(Date(5, 3, 1)), 359);
    EXPECT_EQ(march5.daysUntil(Date(4, 3, 1)), 358);
    EXPECT_EQ(Date(10, 2, 1850).daysUntil(Date(5, 1, 1850)), 324);
}

TEST(Date, TextAndXmlForms) {
    EXPECT_EQ(Date(5, 3, 12).toString(), "Date(5,3,12)");
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* e = doc.NewElement("date");
    Date(7, 11, 1862).save(doc, e);
    Date loaded;
    loaded.load(doc, e);
    EXPECT_TRUE(loaded == Date(7, 11, 1862));
}

TEST(Int2, ArithmeticClampAndHalf) {
    int2 a(3, -4);
    EXPECT_EQ(a + int2(1, 1), int2(4, -3));
    EXPECT_EQ(a - int2(1, 1), int2(2, -5));
    EXPECT_EQ(a * 3, int2(9, -12));
    // Halving rounds toward zero: -5 gives -2, where an arithmetic shift would give -3.
    EXPECT_EQ(int2(5, -5).half(), int2(2, -2));
    int2& same = (a += int2(1, 1));
    EXPECT_EQ(&same, &a);
    EXPECT_EQ(a, int2(4, -3));
    EXPECT_EQ(int2(5, 20).clamp({0, 0}, {10, 10}), int2(5, 10));
    EXPECT_EQ(int2(-1, 10).clamp({0, 0}, {10, 10}), int2(0, 10));
    EXPECT_EQ(int2(7, 7).clamp({5, 5}, {2, 2}), int2(5, 5)) << "hi below lo gives lo";
}

TEST(ValueTypes, XmlAttributesKeepMissingComponents) {
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* e = doc.NewElement("v");
    writeInt2Attributes(int2(3, 9), e);
    int2 v(0, 0);
    readInt2Attributes(v, e);
    EXPECT_EQ(v, int2(3, 9));
    // With y gone, the read must leave w's own 2 alone.
    e->DeleteAttribute("y");
    int2 w(1, 2);
    readInt2Attributes(w, e);
    EXPECT_EQ(w, int2(3, 2));

    writeFloat2Attributes(float2(0.1f, -2.5f), e);
    EXPECT_STREQ(e->Attribute("x"), "0.1");
    float2 f;
    readFloat2Attributes(f, e);
    EXPECT_EQ(f, float2(0.1f, -2.5f));

    int3 t(1, 2, 3), u;
    t.save(doc, e);
    u.load(doc, e);
    EXPECT_EQ(u, t);
}
