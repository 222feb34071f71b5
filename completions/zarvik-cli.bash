# bash completion for zarvik-cli: its options, the directories of -C, and the suffixes of the
# save games that zarvik-cli itself lists in the game directory it would use.

# A word of the command line as the program will get it: quotes and backslashes removed, a
# leading ~ made the home directory. Nothing in it is expanded or run.
_zarvik_cli_dequote() {
    local word=$1 plain= quote= c i
    if [[ $word == '~' || $word == '~/'* ]]; then
        plain=$HOME
        word=${word:1}
    fi
    for ((i = 0; i < ${#word}; i++)); do
        c=${word:i:1}
        if [[ $quote == "'" ]]; then
            [[ $c == "'" ]] && quote= || plain+=$c
        elif [[ $c == '\' ]]; then
            i=$((i + 1))
            # Within double quotes a backslash escapes only these.
            [[ $quote && ${word:i:1} != [\$\`\"\\] ]] && plain+='\'
            plain+=${word:i:1}
        elif [[ $c == '"' ]]; then
            [[ $quote ]] && quote= || quote='"'
        elif [[ $c == "'" && ! $quote ]]; then
            quote="'"
        else
            plain+=$c
        fi
    done
    printf '%s' "$plain"
}

_zarvik_cli() {
    local cur=$2 prev=$3 i word options=1
    # The -C directories before the word being completed, in order. bash splits
    # --directory=DIR into three words.
    local -a directories=()
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if ((!options)); then
            continue
        elif [[ $word == -- ]]; then
            options=0
        elif [[ $word == -C || $word == --directory ]]; then
            [[ ${COMP_WORDS[i + 1]} == = ]] && i=$((i + 1))
            ((i + 1 < COMP_CWORD)) && directories+=("$(_zarvik_cli_dequote "${COMP_WORDS[i + 1]}")")
            i=$((i + 1))
        elif [[ $word == -C?* ]]; then
            directories+=("$(_zarvik_cli_dequote "${word#-C}")")
        fi
    done

    # The option whose value is being completed, as --map FILE or --map=FILE.
    local valued=$prev
    [[ $prev == = ]] && valued=${COMP_WORDS[COMP_CWORD - 2]}
    local IFS=$'\n' # a directory or a suffix may hold blanks
    if ((options)) && [[ $prev == -C || $valued == --directory ]]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -d -- "$cur"))
    elif ((options)) && [[ $valued == --order ]]; then
        COMPREPLY=($(compgen -W $'due\nnear\ngame' -- "$cur"))
    elif ((options)) && [[ $valued == --map ]]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
    elif ((options)) && [[ $valued == --map-scale ]]; then
        COMPREPLY=($(compgen -W $'1\n2\n3\n4\n5\n6\n7\n8' -- "$cur"))
    elif ((options)) && [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W $'--list\n--sort\n--dry-run\n--changes\n--order=\n--raw\n--json\n--map=\n--map-all\n--map-scale=\n-C\n--directory=\n--help\n-h\n--version\n-V\n--' \
            -- "$cur"))
        [[ ${COMPREPLY[0]-} == *= ]] && compopt -o nospace 2>/dev/null
    else
        # The save games zarvik-cli lists where it would run; its JSON has one suffix a line.
        local program line suffix='^ *"suffix": "(.*)",$'
        local -a arguments=()
        program=$(_zarvik_cli_dequote "$1")
        for word in "${directories[@]}"; do
            arguments+=("--directory=$word")
        done
        COMPREPLY=()
        while read -r line; do
            [[ $line =~ $suffix && ${BASH_REMATCH[1]} == "$cur"* ]] &&
                COMPREPLY+=("${BASH_REMATCH[1]}")
        done < <("$program" "${arguments[@]}" --json --list 2>/dev/null)
    fi
}

complete -F _zarvik_cli zarvik-cli
