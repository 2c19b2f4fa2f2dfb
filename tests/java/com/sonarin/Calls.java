package com.sonarin;

import java.util.ArrayList;
import java.util.List;

/** What the wrapper classes have received. */
public final class Calls {
    private static final List<String> received = new ArrayList<>();

    public static void add(String call) {
        received.add(call);
    }

    static List<String> take() {
        List<String> taken = List.copyOf(received);
        received.clear();
        return taken;
    }
}
