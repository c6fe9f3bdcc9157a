/*
 * Checks that an observer which removes another one during a notification keeps it from being
 * called in that same round.
 */
#include "support/Subject.h"

#include <gtest/gtest.h>

TEST(Subject, AnObserverRemovedDuringANotificationIsNotCalled)
{
    struct Remover final : Observer {
        void onNotify(int event, int value) override
        {
            heard += event * value;
            subject->DelObserver(victim);
        }
        Subject* subject = nullptr;
        Observer* victim = nullptr;
        int heard = 0;
    } first, second;
    Subject subject;
    first.subject = second.subject = &subject;
    first.victim = &second;
    subject.AddObserver(&first);
    subject.AddObserver(&second);

    subject.NotifyObserver(2, 3);
    // The first observer hears 2 * 3 and removes the second before its turn.
    EXPECT_EQ(first.heard, 6);
    EXPECT_EQ(second.heard, 0);
}
