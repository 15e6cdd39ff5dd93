// The file of received messages: bounded in bytes and in count, nothing lost below the bounds, order
// kept.
#include <gtest/gtest.h>

#include <string>

#include "platform/network/FileMessages.h"

namespace {

using ostra::FileMessages;
using ostra::MessageTransport;

TEST(FileMessages, BytesBeyondTheBoundAreDroppedUntilTheGameReads) {
    FileMessages f;
    const std::string mio(1024 * 1024, 'x');
    // 32 MiB hold 32 messages of 1 MiB; the 33rd, from any sender, does not fit.
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(f.Deposer({3, mio})) << i;
    EXPECT_FALSE(f.Deposer({3, mio}));
    EXPECT_FALSE(f.Deposer({4, "y"}));
    EXPECT_EQ(f.Nombre(), 32u);
    EXPECT_EQ(f.Octets(), ostra::kOctetsEnAttenteMax);
    MessageTransport m;
    ASSERT_TRUE(f.Retirer(m));
    EXPECT_EQ(f.Octets(), ostra::kOctetsEnAttenteMax - mio.size());
    EXPECT_TRUE(f.Deposer({4, "y"}));
    EXPECT_FALSE(f.Deposer({3, mio}));  // the room freed is less than the message
}

TEST(FileMessages, CountBeyondTheBoundIsDroppedAndOrderIsKept) {
    FileMessages f;
    for (size_t i = 0; i < ostra::kMessagesEnAttenteMax; ++i) ASSERT_TRUE(f.Deposer({1, std::to_string(i)}));
    EXPECT_FALSE(f.Deposer({1, "de trop"}));
    MessageTransport m;
    ASSERT_TRUE(f.Retirer(m));
    EXPECT_EQ(m.octets, "0");
    ASSERT_TRUE(f.Retirer(m));
    EXPECT_EQ(m.octets, "1");
    f.Vider();
    EXPECT_FALSE(f.Retirer(m));
    EXPECT_EQ(f.Octets(), 0u);
}

// A full queue logs one line per sender, however many of its messages are dropped.
TEST(FileMessages, DropsAreLoggedOncePerSender) {
    FileMessages f;
    for (size_t i = 0; i < ostra::kMessagesEnAttenteMax; ++i) ASSERT_TRUE(f.Deposer({1, "m"}));
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(f.Deposer({3, "de trop"}));
    EXPECT_FALSE(f.Deposer({4, "de trop"}));
    EXPECT_FALSE(f.Deposer({3, "de trop"}));
    const std::string journal = testing::internal::GetCapturedStderr();
    size_t lignes = 0;
    for (char c : journal) lignes += c == '\n';
    EXPECT_EQ(lignes, 2u) << journal;
    EXPECT_NE(journal.find("joueur 3 abandonnés"), std::string::npos) << journal;
    EXPECT_NE(journal.find("joueur 4 abandonnés"), std::string::npos) << journal;
}

}  // namespace
