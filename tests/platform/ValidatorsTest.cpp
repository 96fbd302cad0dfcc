#include "platform/Validators.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    bool valid;
};

} // namespace

TEST(Validators, PhoneIsExactlyElevenDigits)
{
    const Case cases[] = {
        {"13812345678", true},
        {"1381234567", false},
        {"138123456789", false},
        {"1381234567a", false},
        {"", false},
        {" 13812345678", false},
        {"13812345678\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidPhone(c.text), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(IsValidContact("phone", c.text), c.valid) << '"' << c.text << '"';
    }
}

TEST(Validators, EmailNeedsLowerCaseDomainWithShortEnding)
{
    const Case cases[] = {
        {"zhang.san@kdcloud.com", true},
        {"Op_01@kd.cn", true},
        {"a@b.com.cn", true},
        {"user@kdcloud", false}, // no dot and ending
        {"user@KDCLOUD.com", false}, // upper-case domain
        {"user@kd.info", false}, // four-letter ending
        {"@kd.com", false},
        {"user@kd.com trailing", false},
        {"x user@kd.com", false},
        // The local part takes letters, digits, '-', '_' and '.', nothing else.
        {"first-last@kd.com", true},
        {"a\\b@kd.com", false},
        {"a]b@kd.com", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidEmail(c.text), c.valid) << c.text;
    }
}

TEST(Validators, UnknownKindIsNeverValid)
{
    EXPECT_FALSE(IsValidContact("mail", "a@kd.com"));
    EXPECT_FALSE(IsValidContact("", "13812345678"));
    EXPECT_FALSE(IsValidContact("PHONE", "13812345678"));
}

TEST(Validators, IpOrDomain)
{
    const Case cases[] = {
        {"192.168.1.10", true},
        {"0.0.0.0", true},
        {"255.255.255.255", true},
        {"256.1.1.1", false}, // above 255 and no domain ending
        {"1.2.3", false}, // three numbers, not a domain either
        {"1.2.3.4.", false},
        {"1.2.3.4.5", false},
        {"01.2.3.4", false},
        {"www.kdcloud.com", true},
        {"www.kd_cloud.com", false}, // '_' only in the leading labels
        {"api-1.kdcloud.com.cn", true},
        {"kdcloud.com", false}, // needs a label before name and ending
        {"www.KdCloud.com", false},
        {"www.kdcloud.com/path", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidIpOrDomain(c.text), c.valid) << c.text;
    }
}

TEST(Validators, OverlongTextIsRefusedWithoutMatching)
{
    // Long enough to exhaust the stack of a backtracking match if it ran.
    const std::string domain = std::string(200000, 'a') + ".kdcloud.com";
    EXPECT_FALSE(IsValidIpOrDomain(domain));
    EXPECT_FALSE(IsValidEmail(std::string(200000, 'a') + "@kd.com"));
    EXPECT_FALSE(IsValidPhone(std::string(200000, '1')));

    const std::string longest = std::string(254 - 12, 'a') + ".kdcloud.com";
    EXPECT_TRUE(IsValidIpOrDomain(longest));
    EXPECT_FALSE(IsValidIpOrDomain("a" + longest));
}
