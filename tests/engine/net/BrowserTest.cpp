/*
 * Checks which addresses browser::open accepts and how an accepted one is handed on. The first
 * test reads the journal while opening is disabled; the second puts its own xdg-open alone on the
 * PATH and reads what that script received.
 */
#include "engine/net/Browser.h"

#include "engine/base/Journal.h"
#include "engine/storage/Files.h"
#include "support/TempDir.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using namespace std::string_literals;

TEST(BrowserTest, OpensOnlyWebAddresses)
{
    browser::setEnabled(false);
    for (const std::string& url : {""s, "example.com"s, "file:///etc/passwd"s, "javascript:alert(1)"s, "--help"s,
                                   "ftp://example.com"s, "https://"s, " https://example.com"s,
                                   "https://example.com/a b"s, "https://example.com/\n"s, "https://example.com/\0x"s})
        EXPECT_FALSE(browser::open(url)) << url;

    // An upper-case scheme passes, and the journal must hold the address exactly as given, even
    // though opening is disabled.
    const std::string url = "HTTP://example.com/?a=1#b";
    EXPECT_TRUE(browser::open(url));
    EXPECT_THAT(journal::take(), testing::ElementsAre(testing::FieldsAre(journal::Kind::url, url)));
}

TEST(BrowserTest, GetsTheAddressUntouchedByAShellAndOnlyWhenEnabled)
{
    const TempDir folder;
    files::write(folder / "xdg-open", "#!/bin/sh\necho \"$1\" >> " + folder / "opened");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", folder.path().c_str(), 1);

    browser::setEnabled(false);
    browser::open("https://example.com/recorded");
    browser::setEnabled(true);
    const std::string url = "https://example.com/?a=$(id)&b=`id`;'\"";
    browser::open(url);

    // Equality with a single line also proves that the address opened while disabled never reached
    // the script.
    EXPECT_TRUE(waitUntil([&] { return files::read(folder / "opened") == url + '\n'; }));
}

} // namespace
} // namespace sonarin::test
