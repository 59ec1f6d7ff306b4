package org.cinemacrew.host;

final class GameActivity extends BaseActivity {
    static GameActivity getInstance() { return answer("getInstance"); }
    static GameActivity showMore() { return answer("showMore"); }
    static GameActivity hideMore() { return answer("hideMore"); }
    static GameActivity mainScreenTrue() { return answer("mainScreenTrue"); }
    static GameActivity mainScreenFalse() { return answer("mainScreenFalse"); }
    static GameActivity getAd() { return answer("getAd"); }
    static void call_multilang(String index) { Calls.note("call_multilang", index); }

    void adshow() { Calls.note("adshow"); }

    void adhide() {
        Calls.note("adhide");
        throw new IllegalStateException("This host fails here on purpose.");
    }

    private static GameActivity answer(String method) {
        Calls.note(method);
        return Calls.watch(new GameActivity());
    }
}
